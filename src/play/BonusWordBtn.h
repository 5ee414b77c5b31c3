#pragma once

#include <vector>

#include "data/Singletons.h"

namespace lexmoor {

class Canvas;
class Label;

/// The toolbar button that collects a level's bonus words, and pays for them when the level is won.
class BonusWordBtn : public SingleInstance<BonusWordBtn> {
public:
    Handle<Label> bonusWordNumberText;
    /// Behind the number; shown only with one.
    Handle<Node> badge;
    /// Each has an `Image` on its root.
    NodeTemplate coinTemplate;
    NodeTemplate rippleTemplate;
    Handle<Node> coinAnimationDestination;
    float coinAnimationDuration = 0.5f;

    /// The bonus words of the level on show that are not yet paid for. It outlasts the list, which a win clears.
    int BonusWordNumber = 0;

    /// Flies the newest bonus word in.
    void FoundNewBonusWord();
    void BonusWordAlreadyExist();
    /// Takes the count of the level that is opening.
    void UpdateText();
    /// Pays for `BonusWordNumber` words, with coins that leave after `delay`. The debt is fixed by this call: neither
    /// the next level nor quitting changes it.
    void DeliverBonusCredit(float delay = 0);

private:
    void OnWake() override { BecomeInstance(); }
    void OnStart() override;
    void OnApplicationPause(bool /*paused*/) override { PayFor(wordsOwed_); }
    void OnApplicationQuit() override { PayFor(wordsOwed_); }

    void OnBonusAnimOver();
    void ShowNumber();
    void PlayCoinAnimation(int words);
    Tween FlyCoin(int index, const std::vector<Vec2>& path);
    void PayFor(int words);

    int wordsOwed_ = 0;
    Handle<Canvas> lift_;
};

}  // namespace lexmoor

#pragma once

#include <array>

#include "engine/Node.h"
#include "screens/complete/LevelOutcome.h"

namespace lexmoor {

class CompleteLevelViewController;
class CompleteStar;
class CompleteSun;
class NextBtn;

/// The screen after a level: it reveals the result step by step, pays what the level earned, and leads on.
class CompleteGameView : public Component {
public:
    /// Each is shown by the reveal, and hidden again when the screen is left.
    struct Objects {
        Handle<CompleteSun> sun;
        Handle<Node> resultPanel;
        Handle<Node> dailyPanel;
        Handle<Node> scrollFailPanel;
    };

    Handle<CompleteLevelViewController> controller;
    Objects objects;
    std::array<Handle<Node>, LevelOutcome::kTitledModes.size()> titles;
    Handle<CompleteStar> Star;
    Handle<NextBtn> nextBtn;

    // The buttons. A tap that comes too soon to leave the screen is ignored.
    void Continue();
    void OnRewardBtnClick();
    void OnReplayBtnClick();
    void OnDailyBtnClick();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    void prepareGameView();
    Routine RevealNewLevel();
    Routine RevealReplayedLevel();
    void ShowTitle();
    void UpdateBrilliance();
    void ShowPanel();
    void ShowButtons();
    void HideButtons();
    void CheckBonusWord();

    void OnRewardSucccess();
    void OnRewardInterrupted();
    void CollectChapterReward(bool doubled);
    void CollectVideoCoins();
    void LeaveForChapterSelect(float delay);
    void RateCheckAfter(float delay);
    void ToGameScene();

    LevelOutcome outcome_;
};

}  // namespace lexmoor

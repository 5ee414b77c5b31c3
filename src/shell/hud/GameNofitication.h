#pragma once

#include "data/Singletons.h"

namespace lexmoor {

class Label;

/// The toast: a line that slides down from the top edge, and back. One that is on its way only changes its text.
class GameNofitication : public MonoSingleton<GameNofitication> {
public:
    Handle<Label> content;

    void UnlockAfter(int Level);
    void DailyUnlock();
    void onBounsWordAlreayFound();
    void onWrongWordLength();

private:
    void OnEnable() override { Park(); }
    void OnDisable() override { Park(); }

    void Show(const Text& text);
    void move();
    void Park();
    float HiddenY() const;

    Tween moveTween_;
};

}  // namespace lexmoor

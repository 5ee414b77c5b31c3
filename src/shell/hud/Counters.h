#pragma once

#include "engine/Node.h"

namespace lexmoor {

class Label;

/// Keeps its node's label on the coin balance. The whole widget, which is its grandparent, pulses on a gain.
class PlayerCoinText : public Component {
    void OnStart() override { StartRoutine(setup()); }
    Routine setup();
    void OnBalanceChange();
    void ShowBalance();
    void Pulse();

    Tween scaleTween_;
    float lastCoinValue_ = 0;
};

/// Keeps its node's label on the brilliance points, counting up to a gain.
class BrilliancePointText : public Component {
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine setup();
    Routine animateChangeText();
    void Show(int points);

    int shown_ = 0;
};

}  // namespace lexmoor

/*
 * Keeps two labels in step with `GameData`. Both wait until the configuration is ready before they
 * show a first value, then follow a change event. Coins jump to the new balance while the widget
 * pulses; points run up to theirs over several frames.
 */
#include "shell/hud/Counters.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/ui/Label.h"

namespace lexmoor {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;
constexpr int kCountUpSteps = 10;

}  // namespace

Routine PlayerCoinText::setup() {
    // A new player's balance comes from the configuration.
    while (!GameConfig::Ready) AWAIT(Wait::NextFrame());
    ShowBalance();
    // Subscribed after the first `ShowBalance`, so that the opening balance isn't taken for a gain
    // from 0.
    GameData::onCoinBalanceChange.Add(this, &PlayerCoinText::OnBalanceChange);
}

void PlayerCoinText::OnBalanceChange() {
    // Compared before `ShowBalance` overwrites the old value.
    if (lastCoinValue_ < GameData::CoinBalance()) Pulse();
    ShowBalance();
}

void PlayerCoinText::ShowBalance() {
    lastCoinValue_ = GameData::CoinBalance();
    node().Get<Label>()->SetText(Format(u"{0}", lastCoinValue_));
}

void PlayerCoinText::Pulse() {
    Node& widget = *node().Parent()->Parent();
    // A second gain would otherwise leave two sequences scaling the same widget.
    scaleTween_.Kill();
    scaleTween_ = Animate()
                      .Sequence()
                      .Append(Animate().ScaleTo(widget, kPulseScale, kGrowSeconds))
                      .Append(Animate().ScaleTo(widget, 1, kShrinkSeconds));
}

void BrilliancePointText::OnEnable() {
    // Runs at each enabling, because `OnDisable` stops the routines and may have cut a count-up
    // short.
    StartRoutine(setup());
    GameData::onBrilliancePointChange.AddWhileEnabled(this, [this] { StartRoutine(animateChangeText()); });
}

Routine BrilliancePointText::setup() {
    while (!GameConfig::Ready) AWAIT(Wait::NextFrame());
    Show(GameData::BrilliancePoint());
}

/// A later count-up may overtake this one. Each stops at its own total, and the label never steps back.
Routine BrilliancePointText::animateChangeText() {
    const int total = GameData::BrilliancePoint();
    // From 100 to 135 the step is 3: ten frames reach 130, and the eleventh jumps to 135. A gain
    // below ten moves by 1 and ends sooner.
    const int step = std::max(1, (total - shown_) / kCountUpSteps);
    for (int running = shown_, frame = 1; running < total; ++frame) {
        running = frame > kCountUpSteps ? total : running + step;
        Show(std::max(running, shown_));
        AWAIT(Wait::NextFrame());
    }
}

void BrilliancePointText::Show(int points) {
    shown_ = points;
    node().Get<Label>()->SetText(ToText(points));
}

}  // namespace lexmoor

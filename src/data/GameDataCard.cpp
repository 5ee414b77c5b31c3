// What needs the component: chiefly the half-price hint card. The card's start and length are saved, so it runs on
// while the game is closed.

#include "data/GameData.h"
#include "shell/GUIEventHandler.h"
#include "shell/uikit/GUICountDown.h"

namespace lexmoor {

void GameData::OnStart() {
    // The handler may be absent from the scene, and then no rating is recorded through it.
    if (GUIEventHandler* hub = GUIEventHandler::Instance()) hub->onRateCompleted.Add(this, RateCompleted);
    CallLater("CheckCountDown", 1, &GameData::CheckCountDown);
}

void GameData::StartHalfPriceCountdown(int seconds) {
    const int runningLength = prefs().GetInt(coundDownTimeKey);
    const std::optional<int64_t> elapsed = GUICountDown::SecondsSinceStart(HalfPriceCountDownKey);
    // With no saved start there is no elapsed time, and the card counts as not running.
    const bool isRunning = elapsed && *elapsed <= runningLength;
    // A start left by a card that has run out must go, or the new card's time would be counted
    // from it.
    if (!isRunning) prefs().DeleteKey(HalfPriceCountDownKey);
    // A running card keeps its start and gets a longer total. With 600 seconds, 200 of them gone,
    // adding 300 makes 900 from the same start, so 700 are left.
    Handle<GameData>(Instance())->RunCard(isRunning ? runningLength + seconds : seconds);
}

void GameData::CheckCountDown() {
    // Picks up a card from an earlier run with its saved length, adding no time.
    if (prefs().HasKey(HalfPriceCountDownKey)) RunCard(prefs().GetInt(coundDownTimeKey));
}

void GameData::RunCard(int seconds) {
    prefs().SetInt(coundDownTimeKey, seconds);
    SetHintCostMultiply(0.5f);
    CardActiveCountDown().GetSetGo(HalfPriceCountDownKey, seconds);
}

GUICountDown& GameData::CardActiveCountDown() {
    // The countdown is made on first use, so its two listeners are added once for each countdown.
    if (!cardActiveCountDown_) {
        cardActiveCountDown_ = &node().Add<GUICountDown>();
        cardActiveCountDown_->UpdateAction.Add(
            this, [](int64_t minutes, int64_t seconds) { onCountDownUpdateAction(minutes, seconds); });
        cardActiveCountDown_->FinishCountDownAction.Add(this, &GameData::CardExpiredAction);
    }
    return *cardActiveCountDown_;
}

void GameData::CardExpiredAction() {
    SetHintCostMultiply(1);
    // Both keys go together: the start key is what `CheckCountDown` looks for, and the length is
    // what an extension adds to.
    prefs().DeleteKey(HalfPriceCountDownKey);
    prefs().DeleteKey(coundDownTimeKey);
    node().Remove(cardActiveCountDown_);
}

void GameData::SetHintCostMultiply(float factor) {
    hintCostMultiply_ = factor;
    onHintCostMultiplyChange();
}

}  // namespace lexmoor

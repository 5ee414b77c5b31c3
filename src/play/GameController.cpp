/*
 * Turns the bus's landed-word event into a win when the level is complete, and keeps `io` in step
 * with the tweens handed to `BusyDuring`.
 */
#include "play/GameController.h"

#include "matching/MatchedWordHandler.h"
#include "play/GameEventController.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/sound/SoundManager.h"

namespace lexmoor {
namespace {

constexpr float kSecondsBeforeCompleteScreen = 0.5f;

}  // namespace

Tween GameController::BusyDuring(Tween tween) {
    // An inactive tween goes back uncounted, so `io` rises only where the `OnKill` below will
    // lower it.
    if (!tween.IsActive()) return tween;
    ++io;
    return tween.OnKill([] { --io; });
}

void GameController::OnEnable() {
    BecomeInstance();
    bus().afterAddWordAnimation.AddWhileEnabled(this, &GameController::checkCompletedWord);
}

void GameController::checkCompletedWord() {
    if (!MatchedWordHandler::levelCompleted()) return;
    sound().PlayAudioEffect("win");
    // The bus's own listener saves the result and clears the matched words, ahead of the delayed
    // switch.
    GameEventController::onLevelCompleted();
    ApplicationSceneManager::Instance()->CallLater("SwitchToCompleteGameScene", kSecondsBeforeCompleteScreen,
                                                   &ApplicationSceneManager::SwitchToCompleteGameScene);
}

}  // namespace lexmoor

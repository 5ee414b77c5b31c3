/*
 * Wires the play events to the rest of the game once the bus starts: a win is saved, a bonus word
 * reaches the toolbar, a last word is passed to the HUD and the scene manager, and a used hint is
 * reported.
 */
#include "play/GameEventController.h"

#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "play/BonusWordBtn.h"
#include "services/FlurryManager.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

void ForgetLevel() {
    GameData::ResetMatchedWord();
    GameData::ResetDictionaryBonus();
}

}  // namespace

void GameEventController::OnStart() {
    onBeforeGotoNextLevel.Add(this, ForgetLevel);
    onLevelCompleted.Add(this, [] {
        // Saving runs while the level's matched words are still there; `ForgetLevel` resets them.
        GameInfoHolder::Instance()->saveCompletedLevelInfo();
        ForgetLevel();
    });
    onBonusWordReveal.Add(this, [] {
        UIViewController::Instance()->ShowBonusWordBtn();
        BonusWordBtn::Instance()->FoundNewBonusWord();
    });
    onWordCollectCompleted.Add(this, [] {
        UIViewController::Instance()->disableButtonOnGameComplete();
        ApplicationSceneManager::Instance()->OnLevelCompleted();
    });
    onPlayerUseHint.Add(this, [] {
        GameData::OnHintSuccess();
        FlurryManager::Instance()->ReportHintUse();
    });
}

}  // namespace lexmoor

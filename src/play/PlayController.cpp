/*
 * Relays a play screen's appearing and disappearing to its `PlayEvents`, and its dictionary and
 * bonus taps to the HUD.
 */
#include "play/PlayController.h"

#include "data/GameData.h"
#include "services/FlurryManager.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {

void PlayScreenController::ViewWillAppear() {
    if (GameData::IsDaily()) FlurryManager::DailyChallengePlayReport();
    ApplicationSceneManager::Instance()->ShowBackgroundCanvas();
    ScreenController::ViewWillAppear();
    // Raised last, so the background canvas has been asked for and the base class has run before
    // the board and panels react.
    events_.onViewWillAppear();
}

void PlayScreenController::ViewWillDisappear() {
    ScreenController::ViewWillDisappear();
    events_.onViewWillDisAppear();
}

void PlayScreenController::OnDictionaryBtnTap() { UIViewController::Instance()->OpenMainDictionary(); }

void PlayScreenController::OnBonusWordBtnTap() {
    UIViewController::Instance()->OpenBonusWordDictionary();
    BonusView();
}

}  // namespace lexmoor

#include "screens/complete/CompleteLevelViewController.h"

#include "data/GameData.h"
#include "engine/ui/Canvas.h"
#include "services/FlurryManager.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {

// The found-word lines move onto this screen before it is told to appear, and must stay in sight.
void CompleteLevelViewController::OnEnable() { ViewCanvasGroup->SetAlpha(1); }

void CompleteLevelViewController::ViewWillAppear() {
    if (GameData::IsDaily()) FlurryManager::DailyChallengeDoneReport();
    ApplicationSceneManager::Instance()->ShowBackgroundCanvas();
    ShowAtOnce();
    onViewWillAppear();
}

void CompleteLevelViewController::ViewWillDisappear() {
    HideAtOnce();
    onViewWillDisAppear();
}

void CompleteLevelViewController::OnDictionaryBtnTap() { UIViewController::Instance()->OpenMainDictionary(); }

}  // namespace lexmoor

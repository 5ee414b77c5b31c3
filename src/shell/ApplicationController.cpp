/*
 * Decides on each update whether a back press counts, offering it first to the open popup and then
 * to the screen on show. Holders block the key, and this controller is itself one for a moment
 * after a screen change. Pausing and resuming update or cancel notifications, and a resume may
 * also bring an interstitial.
 */
#include "shell/ApplicationController.h"

#include <algorithm>

#include "board/layout/LetterLayout.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "services/ADClient.h"
#include "services/AccessAndroidNotification.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

constexpr float kLockAfterSwitchSeconds = 0.7f;

}  // namespace

// A holder that died without releasing no longer counts, though its entry may remain.
bool ApplicationController::disableEscape() const { return std::ranges::any_of(escapeHolders_, &LifeId::IsAlive); }

void ApplicationController::HoldEscape(const Lifetime& holder) {
    std::erase(escapeHolders_, holder.Life());
    escapeHolders_.push_back(holder.Life());
    onDisableEscapeValueChanged();
}

void ApplicationController::ReleaseEscape(const Lifetime& holder) {
    std::erase(escapeHolders_, holder.Life());
    onDisableEscapeValueChanged();
}

void ApplicationController::OnStart() {
    ApplicationSceneManager::Instance()->onPresentingSceneChange.Add(
        this, &ApplicationController::onPresentingSceneChangeAction);
    GameData::OnModeChange.Add(this, &LetterLayout::OnModeChange);
    AccessAndroidNotification::Instance()->CancelNotification();
}

void ApplicationController::OnUpdate() {
    if (disableEscape() || !engine().WasBackPressed()) return;
    if (UIViewController::Instance()->TryHidePresendingView()) return;

    const ApplicationSceneManager& manager = *ApplicationSceneManager::Instance();
    if (!manager.isLevelCompleted()) manager.PresentingSceneFSM()->OnBackBtnTap();
}

void ApplicationController::onPresentingSceneChangeAction() {
    // Without the cancel, a second switch 0.5 s after the first would be unlocked by the first
    // call at 0.7 s, only 0.2 s into its own lock.
    CancelCall("EnableEscape");
    HoldEscape(*this);
    CallLater("EnableEscape", kLockAfterSwitchSeconds, &ApplicationController::EnableEscape);
}

void ApplicationController::Pause() {
    onApplicationPauseAction();
    if (GameConfig::Ready) AccessAndroidNotification::Instance()->UpdateTasks();
}

void ApplicationController::Resume() {
    AccessAndroidNotification::Instance()->CancelNotification();
    // The flag is cleared on reading, so it spares one resume only. The first resume brings no ad
    // either, as the count is still 0.
    const bool backFromAd = std::exchange(applicationPauseByAd, false);
    if (!backFromAd && pauseCnt_ > 0) ADClient::Instance()->TryShowInterstitalAD();
    ++pauseCnt_;
}

void DisableApplicationEscape::OnEnable() { ApplicationController::Instance()->HoldEscape(*this); }

void DisableApplicationEscape::OnDisable() {
    // The controller may already be gone when this is disabled.
    if (auto* application = ApplicationController::Instance()) application->ReleaseEscape(*this);
}

}  // namespace lexmoor

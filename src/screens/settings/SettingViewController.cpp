/*
 * Connects the settings dialog to the stored settings. A tap only flips the value in
 * `GameSetting`; the buttons are redrawn by `Refresh` when the change is announced, so they also
 * follow changes made elsewhere. The support and language actions close the dialog before they
 * hand over to the HUD.
 */
#include "screens/settings/SettingViewController.h"

#include "data/GameSetting.h"
#include "platform/Intents.h"
#include "platform/Platform.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/UISwitchButton.h"

namespace lexmoor {
namespace {

/// The dialog is out of the picture by then.
constexpr float kScreenShotDelaySeconds = 0.35f;

}  // namespace

void SettingView::OnEnable() {
    // Changes are heard only while the view is enabled, so the buttons first catch up with
    // whatever was changed before.
    soundBtn->SetButtonState(GameSetting::SoundOn());
    musicBtn->SetButtonState(GameSetting::MusicOn());
    NotificationBtn->SetButtonState(GameSetting::NotificaitonOn());
    GameSetting::SettingChange.AddWhileEnabled(this, &SettingView::Refresh);
}

void SettingView::Refresh(std::string_view name, bool on) {
    if (name == GameSetting::Sound) soundBtn->SetButtonState(on);
    if (name == GameSetting::Music) musicBtn->SetButtonState(on);
    if (name == GameSetting::Notification) NotificationBtn->SetButtonState(on);
}

void SettingView::ChangeSound() { GameSetting::SetSoundOn(!GameSetting::SoundOn()); }

void SettingView::ChangeMusic() { GameSetting::SetMusicOn(!GameSetting::MusicOn()); }

void SettingView::ChangeNotification() { GameSetting::SetNotificaitonOn(!GameSetting::NotificaitonOn()); }

void SettingView::GetSupport() {
    settingViewController->CloseView();
    UIViewController& hud = *UIViewController::Instance();
    // The delay runs on the HUD and the callbacks capture nothing of this view, which is already
    // closing.
    hud.CallLater("SendEmailRequest", kScreenShotDelaySeconds,
                  [&hud] { hud.HandleSendEmail({}, {}, [&hud] { hud.SendEmail(); }); });
}

void SettingView::OpenLanguageDialog() {
    settingViewController->CloseView();
    UIViewController::Instance()->ShowLanguageDialog();
}

bool SettingView::HasPrivacyPolicy() { return platform().intents && !platform().settings.privacyUrl.empty(); }

void SettingView::PrivacyPolicy() {
    // Checked here as well, since `intents` may be null.
    if (HasPrivacyPolicy()) platform().intents->OpenUrl(platform().settings.privacyUrl);
}

}  // namespace lexmoor

#pragma once

#include "shell/PopupView.h"

namespace lexmoor {

class UISwitchButton;

/// The settings dialog, opened from the HUD's settings button. A close is refused until it has opened.
class SettingViewController : public PopupView {
public:
    SettingViewController() : PopupView({.closesWhileOpening = false}) {}
};

/// The switches and links of the settings dialog.
class SettingView : public Component {
public:
    Handle<UISwitchButton> soundBtn;
    Handle<UISwitchButton> musicBtn;
    Handle<UISwitchButton> NotificationBtn;
    Handle<SettingViewController> settingViewController;

    // Each turns its switch over.
    void ChangeSound();
    void ChangeMusic();
    void ChangeNotification();

    /// Closes the dialog, then takes a screenshot and opens a mail to support.
    void GetSupport();
    /// Closes the dialog and opens the list of languages.
    void OpenLanguageDialog();
    /// Opens the privacy policy in the browser.
    void PrivacyPolicy();

    /// The links that the settings have an address for.
    static bool HasPrivacyPolicy();

private:
    void OnEnable() override;
    void Refresh(std::string_view name, bool on);
};

}  // namespace lexmoor

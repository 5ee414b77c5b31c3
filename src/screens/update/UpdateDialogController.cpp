#include "screens/update/UpdateDialogController.h"

#include "data/GameConfig.h"
#include "engine/ui/Label.h"
#include "services/InviteToGooglePlay.h"
#include "shell/ApplicationController.h"

namespace lexmoor {

bool UpdateDialogController::IsShowUpdateDialog() {
    if (updateFlag_ == Due::Undecided) {
        const int remindTimes = GameConfig::GetRemindTimes();
        if (remindTimes <= 0 || prefs().GetInt(GameConfig::VersionRemindCount) >= remindTimes) return false;
        updateFlag_ = Due::Due;
    }
    if (updateFlag_ == Due::Closed) return false;
    node().SetActive(true);
    return true;
}

/// The dialog's first opening in a run is the one that counts.
void UpdateDialogController::OnStart() {
    prefs().SetInt(GameConfig::VersionRemindCount, prefs().GetInt(GameConfig::VersionRemindCount) + 1);
    const auto [title, content, button] = GameConfig::GetUpdateStr();
    titleText->SetText(title);
    contentText->SetText(content);
    buttonText->SetText(button);
    if (GameConfig::GetRemindTimes() >= kForcedRemindTimes) {
        forced_ = true;
        closeObj->SetActive(false);
        // Held for good: there is no way past this dialog but to update.
        ApplicationController::Instance()->HoldEscape(*this);
    }
}

void UpdateDialogController::OnUpdateBtnClick() {
    InviteToGooglePlay::Update();
    if (closeObj->IsActive()) CloseView();
}

}  // namespace lexmoor

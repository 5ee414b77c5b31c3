// The HUD's pages, and the stack on which they lie.

#include <algorithm>

#include "data/GameData.h"
#include "data/LanguageService.h"
#include "matching/MatchedWordHandler.h"
#include "services/SupportMail.h"
#include "shell/IPopupView.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/GUIDateTime.h"

namespace lexmoor {
namespace {

constexpr float kDailyRewardDelaySeconds = 0.75f;

void Open(Node* page) {
    if (page) page->SetActive(true);
}

}  // namespace

void UIViewController::OpenSettingPage() {
    // The index adds 2 for Arabic and 1 away from home, so Arabic outside HomeView opens page 2 +
    // 1 = 3.
    const bool awayFromHome = GameData::CurrentView() != "HomeView";
    if (buttonCanResponse_) Open(settingPage[(LanguageService::IsCurrentArabic() ? 2 : 0) + awayFromHome]);
}

void UIViewController::OpenMainDictionary() {
    if (!MatchedWordHandler::matchedLevelWord.empty()) Open(MainDictionaryPage);
}

void UIViewController::OpenBonusWordDictionary() {
    if (BonusWordDictionaryPage && BonusWordDictionaryPage->IsActive()) return PopViewFromPresendingStack();
    Open(BonusWordDictionaryPage);
}

void UIViewController::OpenSimpleDictionary() { Open(simpleDictionary); }

void UIViewController::ShowLanguageDialog() {
    // Obeys the gate too: a tap while it is closed is dropped, not kept for later.
    if (buttonCanResponse_) Open(LanguageDialogObj);
}

void UIViewController::DisplayRateView() { Open(rateView); }

void UIViewController::TryShowPopupViewOnLaunch() {
    // The day is tested at the call, not when the delay ends.
    if (!isPopupViewAboutToShow()) return;
    CallLater("ShowDailyReward", kDailyRewardDelaySeconds, [this] { Open(dailyRewardPanel); });
}

bool UIViewController::isPopupViewAboutToShow() const { return GUIDateTime::Instance()->isNewDay; }

void UIViewController::HandleSendEmail(std::function<void()> beforeScreenShot, std::function<void()> afterScreenShot,
                                       std::function<void()> afterScreenShotFileCreate) {
    node().GetOrAdd<SupportMail>().TakeScreenShot(std::move(beforeScreenShot), std::move(afterScreenShot),
                                                  std::move(afterScreenShotFileCreate));
}

void UIViewController::SendEmail() { SupportMail::Send(); }

// Drops null handles before it reads the back, so the methods that use the top get a live popup or
// none.
Node* UIViewController::TopPopup() {
    std::erase(popups_, nullptr);
    return popups_.empty() ? nullptr : popups_.back().Get();
}

void UIViewController::PushViewToPresendingStack(Node& popup) {
    if (popup.Get<IPopupView>()) {
        // A popup that is pushed again moves to the top instead of lying there twice: pushing A on
        // [A, B] leaves [B], hides B and ends as [B, A].
        std::erase(popups_, &popup);
        HideForegroundPopView();
        popups_.push_back(&popup.SetHidden(false));
    }
    // Runs for a node without IPopupView as well, which leaves the stack alone but still announces
    // its present state.
    AnnouncePopups();
}

void UIViewController::PopPresendingViewMatchGameObject(Node& popup) {
    // The popup leaves the stack before CloseView runs, so a CloseView that calls back here for
    // the same popup stops at this line instead of recursing.
    if (std::erase(popups_, &popup) == 0) return;
    if (auto* view = popup.Get<IPopupView>()) view->CloseView();
    if (Node* top = TopPopup()) top->SetHidden(false);
    AnnouncePopups();
}

void UIViewController::PopViewFromPresendingStack() {
    // The view is used without a test because pushing admits only nodes that carry an IPopupView.
    // Nothing is removed here; that is left to PopPresendingViewMatchGameObject.
    if (const Node* top = TopPopup()) top->Get<IPopupView>()->CloseView();
}

bool UIViewController::TryHidePresendingView() {
    if (!TopPopup()) return false;
    PopViewFromPresendingStack();
    return true;
}

// The popup keeps its place on the stack, so ShowForegroundPopView can bring it back. With an
// empty stack neither of the two raises its event.
void UIViewController::HideForegroundPopView() {
    Node* top = TopPopup();
    if (!top) return;
    top->SetHidden(true);
    onPopupViewClear();
}

void UIViewController::ShowForegroundPopView() {
    Node* top = TopPopup();
    if (!top) return;
    top->SetHidden(false);
    onPopupViewOnScreen();
}

void UIViewController::AnnouncePopups() { TopPopup() ? onPopupViewOnScreen() : onPopupViewClear(); }

}  // namespace lexmoor

#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "data/Singletons.h"
#include "shell/SceneType.h"

namespace lexmoor {

class Button;
class UIViewAnimatableButton;

/// The places in `ButtonAnimationController`.
namespace hud {
enum Slot { kEmpty, kSettings, kBack, kCoins, kShuffle, kHint, kBonus, kResults, kFan, kFreeCoins, kSlotCount };
}

/// The HUD: the buttons that stay across screens, the pages they open, and the stack of popups.
class UIViewController : public SingleInstance<UIViewController> {
public:
    /// After every tap on the bonus-word button.
    static inline Event<> OnBonuBtnClick;

    /// A popup has stopped covering the board, or covers it.
    Event<> onPopupViewClear;
    Event<> onPopupViewOnScreen;

    std::array<Handle<UIViewAnimatableButton>, hud::kSlotCount> ButtonAnimationController;
    Handle<Button> FanBtn;
    Handle<Button> HintBtn;
    /// Where flying coins land.
    Handle<Node> coinTarget;
    /// The toolbar, which a banner pushes up.
    Handle<Node> BottomViewRect;

    // Pages open by being activated. One that is not set does not open.

    /// At home, elsewhere, and the same two in Arabic.
    std::array<Handle<Node>, 4> settingPage;
    Handle<Node> dailyRewardPanel;
    Handle<Node> simpleDictionary;
    Handle<Node> MainDictionaryPage;
    Handle<Node> BonusWordDictionaryPage;
    Handle<Node> rateView;
    Handle<Node> LanguageDialogObj;

    // The buttons. The first four obey the gate.

    void GoBack();
    void InviteFriends();
    void OpenDictionary();
    void OpenSettingPage();
    void ShuffleWord();
    void TakeTheHint();
    void TakeTheFan();
    void CheckBonusWord();

    /// The gate: closed during a tutorial and at the end of a level.
    bool buttonCanResponse() const { return buttonCanResponse_; }
    void DisableButtonFor(float delay);
    /// Opens the gate now, whatever closed it.
    void EnableButton();
    void disableButtonOnGameComplete();

    void ShowBonusWordBtn();
    void HideBonusWordBtn();

    /// Where the toolbar's buttons are, for tutorials to point at.
    Node& GetShuffleBtnTran() const { return NodeOf(hud::kShuffle); }
    Node& GetHintBtnTran() const { return NodeOf(hud::kHint); }
    Node& GetFanBtnTran() const { return NodeOf(hud::kFan); }
    Node& GetBonusBtnTran() const { return NodeOf(hud::kBonus); }
    Button* PanBtn() const { return FanBtn; }

    // Pages

    /// Only once the level has a found word.
    void OpenMainDictionary();
    /// Or closes it, if it is open.
    void OpenBonusWordDictionary();
    void OpenSimpleDictionary();
    void ShowLanguageDialog();
    void DisplayRateView();
    /// The daily gift, a moment later, on a new day.
    void TryShowPopupViewOnLaunch();
    bool isPopupViewAboutToShow() const;

    /// Takes a screenshot, with the callbacks round it, and writes to support.
    void HandleSendEmail(std::function<void()> beforeScreenShot, std::function<void()> afterScreenShot,
                         std::function<void()> afterScreenShotFileCreate);
    void SendEmail();

    // The popup stack. Only its top is seen and touched.

    /// `popup` carries an `IPopupView`.
    void PushViewToPresendingStack(Node& popup);
    /// Takes it off wherever it lies, and tells it to close. One that is not on the stack is not told.
    void PopPresendingViewMatchGameObject(Node& popup);
    /// Asks the top one to close. It stays on the stack if it refuses.
    void PopViewFromPresendingStack();
    /// The same; false when there is no popup.
    bool TryHidePresendingView();
    void HideForegroundPopView();
    void ShowForegroundPopView();
    /// The top is last.
    const std::vector<Handle<Node>>& PresendingViews() const { return popups_; }

private:
    void OnWake() override;
    void OnStart() override;

    Node& NodeOf(hud::Slot slot) const;
    void PrepareForView(SceneType source, SceneType destination);
    void MoveBonusButton(SceneType source, SceneType destination);
    void OfferEarnedTools();
    void OnGuidePresent(std::string_view type);
    void OnGuideDismiss(std::string_view type);
    Node* ToolTaughtBy(std::string_view guideType) const;
    void handleBannerAdLayout();
    Routine LayOutOnceConfigured();
    Node* TopPopup();
    void AnnouncePopups();

    std::vector<Handle<Node>> popups_;
    bool buttonCanResponse_ = true;
};

}  // namespace lexmoor

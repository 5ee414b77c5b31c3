/*
 * Runs the buttons that lie over the screens. Taps go to the state machine of the current screen,
 * which decides what they mean, some of them after a check of the response lock. When the scene
 * manager reports a switch, the button sets of the two screens are compared, and the difference
 * comes or goes. Tutorials and the end of a level hold the lock for a while, and the advertising
 * banner pushes the bottom bar up.
 */
#include "shell/hud/UIViewController.h"

#include <algorithm>
#include <bitset>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "play/tutorials/GuideViewController.h"
#include "services/ADClient.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/GUIEventHandler.h"
#include "shell/hud/UIViewAnimatableButton.h"
#include "shell/sound/SoundManager.h"

namespace lexmoor {
namespace {

using namespace hud;

constexpr float kLevelEndLockSeconds = 1.25f;

using ButtonSet = std::bitset<kSlotCount>;

ButtonSet SetOf(std::initializer_list<Slot> slots) {
    ButtonSet set;
    for (const Slot slot : slots) set.set(slot);
    return set;
}

/// The bonus-word button is in none of these; see `MoveBonusButton`.
ButtonSet ButtonsOf(SceneType scene) {
    // What the play screens have in common. The fan is added below for those whose mode has a use
    // for it.
    const ButtonSet playing = SetOf({kSettings, kBack, kCoins, kShuffle, kHint, kFreeCoins});
    switch (scene) {
        case SceneType::Undefined: return {};
        case SceneType::Home: return SetOf({kEmpty, kSettings, kCoins});
        case SceneType::GameComplete: return SetOf({kCoins, kResults});
        case SceneType::LevelSelect:
        case SceneType::ChapterSelect: return SetOf({kBack, kCoins});
        case SceneType::Calendar: return SetOf({kSettings, kBack, kCoins});
        case SceneType::GameConnect:
        case SceneType::GameCross:
        case SceneType::GameLink: return playing;
        default: return playing | SetOf({kFan});
    }
}

// Link is the one play screen without them.
bool HasBonusWords(SceneType scene) { return IsPlayScene(scene) && scene != SceneType::GameLink; }

/// Hands a tap to the current screen's machine, if it has a use for it.
template <class Interface>
void Route(void (Interface::*tap)()) {
    // A machine without the interface gives null, so a shuffle tap on the home screen, say, has no
    // effect.
    if (auto* taker = dynamic_cast<Interface*>(ApplicationSceneManager::Instance()->PresentingSceneFSM()))
        (taker->*tap)();
}

}  // namespace

void UIViewController::OnWake() {
    BecomeInstance();
    // The scene manager must exist by now. The other subscriptions wait for `OnStart`.
    ApplicationSceneManager::Instance()->onPresentingSceneChange.Add(this, &UIViewController::PrepareForView);
}

void UIViewController::OnStart() {
    GUIEventHandler& hub = *GUIEventHandler::Instance();
    hub.onRateViewDisplay.Add(this, &UIViewController::DisplayRateView);
    hub.onEnterPlayGameView.Add(this, &UIViewController::OfferEarnedTools);
    hub.onBannerADAboutToShow.Add(this, &UIViewController::handleBannerAdLayout);
    StartRoutine(LayOutOnceConfigured());

    GuideViewController& guides = *GuideViewController::Instance();
    guides.onGuideViewPresent.Add(this, &UIViewController::OnGuidePresent);
    guides.onGuideViewDismiss.Add(this, &UIViewController::OnGuideDismiss);
}

// Taps

void UIViewController::GoBack() {
    // A completed level refuses back by itself, even when the lock is open.
    if (buttonCanResponse_ && !ApplicationSceneManager::Instance()->isLevelCompleted()) Route(&IBack::OnBackBtnTap);
}

void UIViewController::InviteFriends() {
    if (buttonCanResponse_) Route(&IInvite::OnInviteBtnTap);
}

void UIViewController::OpenDictionary() {
    if (buttonCanResponse_) Route(&IDic::OnDictionaryBtnTap);
}

// Shuffle, hint, fan and bonus words don't ask for the lock. That lets a tutorial lock the other
// buttons and still have its tool tapped. The sound plays whether or not a machine takes the tap.
void UIViewController::ShuffleWord() {
    sound().PlayAudioEffect("shuffle");
    Route(&IShuffle::OnShuffleBtnTap);
}

void UIViewController::TakeTheHint() { Route(&IHint::OnHintBtnTap); }

void UIViewController::TakeTheFan() { Route(&IFan::OnFanBtnTap); }

void UIViewController::CheckBonusWord() {
    // The machine gets the tap before the listeners of the button do.
    Route(&IBonusWords::OnBonusWordBtnTap);
    OnBonuBtnClick();
}

void UIViewController::DisableButtonFor(float delay) {
    buttonCanResponse_ = false;
    // The name is what `EnableButton` cancels by, so the two must match.
    CallLater("EnableButton", delay, [this] { buttonCanResponse_ = true; });
}

void UIViewController::EnableButton() {
    // A timer left running would go off later and could open a lock that was set in the meantime.
    CancelCall("EnableButton");
    buttonCanResponse_ = true;
}

void UIViewController::disableButtonOnGameComplete() { DisableButtonFor(kLevelEndLockSeconds); }

// Which buttons are on show

Node& UIViewController::NodeOf(Slot slot) const { return ButtonAnimationController[slot]->node(); }

// Buttons on both screens stay put without an animation. From Home to LevelSelect, settings
// leaves, back enters and the coins don't move. The first switch comes from `Undefined`, whose set
// is empty, so the new screen's whole set enters.
void UIViewController::PrepareForView(SceneType source, SceneType destination) {
    const ButtonSet before = ButtonsOf(source), after = ButtonsOf(destination);
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        if (before[slot] && !after[slot]) ButtonAnimationController[slot]->Evacuate();
    }
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        if (after[slot] && !before[slot]) ButtonAnimationController[slot]->Enter();
    }
    // Handled apart, as it depends on the level and not just on the two screens.
    MoveBonusButton(source, destination);
}

/// It stays for the level-complete screen, where its words are paid for.
void UIViewController::MoveBonusButton(SceneType source, SceneType destination) {
    // From GamePlay to GameComplete both conditions are false and the button stays. From there to
    // Home the second is true, and it goes.
    const bool leavesLevel = HasBonusWords(source) && destination != SceneType::GameComplete;
    const bool leavesResults = source == SceneType::GameComplete && destination != SceneType::GamePlay;
    if (ButtonAnimationController[kBonus]->didEnter() && (leavesLevel || leavesResults)) HideBonusWordBtn();
    // Runs after the hiding, so a button that has just left can come back for the next level. An
    // old level that is played again doesn't call for it.
    if (HasBonusWords(destination) && (GameInfoHolder::IsNewLevel() || GameData::IsDaily())) ShowBonusWordBtn();
}

void UIViewController::ShowBonusWordBtn() {
    // The check keeps a button that is already there from playing its entrance again.
    if (!ButtonAnimationController[kBonus]->didEnter()) ButtonAnimationController[kBonus]->Enter();
}

void UIViewController::HideBonusWordBtn() { ButtonAnimationController[kBonus]->Evacuate(); }

/// A new player gets one tool a level, each with its tutorial.
void UIViewController::OfferEarnedTools() {
    // Each entry to a level makes both usable again, whatever switched them off before.
    FanBtn->SetInteractable(true);
    HintBtn->SetInteractable(true);

    // The better of the two modes counts, so progress in either one earns the tools.
    const int reached = std::max(GameData::UnlockLevelMode(Mode::Normal), GameData::UnlockLevelMode(Mode::Hide));
    const auto offer = [&](Slot slot, int fromLevel, const char* tutorialKey) {
        // With 3 reached, shuffle and hint are there, and the fan waits for 4. A stored tutorial
        // key keeps a tool on show even if the level reached is lower. This switches the button's
        // node itself, apart from the animations of `Enter` and `Evacuate`.
        NodeOf(slot).SetActive(reached >= fromLevel || prefs().HasKey(tutorialKey));
    };
    offer(kShuffle, 2, GuideViewController::FirstPlayLevel2);
    offer(kHint, 3, GuideViewController::FirstPlayLevel3);
    offer(kFan, 4, GuideViewController::FirstPlayLevel4);
    offer(kFreeCoins, 5, GuideViewController::FirstPlayLevel4);
}

// Tutorials

Node* UIViewController::ToolTaughtBy(std::string_view guideType) const {
    if (guideType == guide::kShuffle) return &NodeOf(kShuffle);
    if (guideType == guide::kHint) return &NodeOf(kHint);
    // Null for a guide that teaches no tool; then neither presenting nor dismissing touches a
    // canvas.
    return guideType == guide::kFan ? &NodeOf(kFan) : nullptr;
}

void UIViewController::OnGuidePresent(std::string_view type) {
    // A canvas of its own gives the tool its own sorting order, so it can be lifted without its
    // neighbours.
    if (Node* tool = ToolTaughtBy(type)) tool->GetOrAdd<Canvas>().SetSortingOrder(guide::kLiftedOrder);
    buttonCanResponse_ = false;
}

void UIViewController::OnGuideDismiss(std::string_view type) {
    // Without that canvas the tool is sorted with its surroundings again.
    if (Node* tool = ToolTaughtBy(type)) tool->Remove(tool->Get<Canvas>());
    // After `kFirstEnterGame1` the lock stays shut until something else opens it, such as
    // `EnableButton` or the dismissal of another guide.
    if (type != guide::kFirstEnterGame1) buttonCanResponse_ = true;
}

// The banner

Routine UIViewController::LayOutOnceConfigured() {
    while (!GameConfig::Ready) AWAIT(Wait::NextFrame());
    // Places the bar once even if no banner event is ever raised.
    handleBannerAdLayout();
}

void UIViewController::handleBannerAdLayout() {
    ADClient& ads = *ADClient::Instance();
    // Sets the height outright and doesn't add to it, so repeated calls don't push the bar further
    // up. Without a banner it returns to 0.
    BottomViewRect->SetPosition({0, ads.ShouldShowBannerAD() ? ads.UIBannerAdHeight() : 0});
}

}  // namespace lexmoor

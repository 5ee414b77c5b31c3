/*
 * Picks tutorials by game mode, level order and saved preference keys, and puts their templates on
 * the tutorial canvas. Events call the triggers, which either present a view at once or schedule
 * it under a name after a short delay. Leaving a play scene cancels the waiting level tutorials by
 * those same names. A change to a different scene also takes an open tutorial off and gives the
 * screen back its letters and buttons.
 */
#include "play/tutorials/GuideViewController.h"

#include "board/trays/LetterTray.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"
#include "platform/Log.h"
#include "play/GameEventController.h"
#include "play/tutorials/GuideViewScript.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/GUIEventHandler.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/GUIView.h"

namespace lexmoor {
namespace {

constexpr float kSeriesGuideDelay = 0.5f;
/// A player who finishes the first series later than this has found the chapters alone.
constexpr int kSeriesGuideBeforeLevel = 6;

// A tutorial tied to one level: `normal` and `hide` tell in which of those modes it plays, `key`
// marks its turn as used, and `method` names the delayed call of `show` so that it can be
// cancelled. The row for level 6 plays in Hide alone, the one for level 15 in Normal alone.
struct LevelGuide {
    int order;
    bool normal;
    bool hide;
    const char* key;
    const char* method;
    Node* (GuideViewController::*show)();
};

const LevelGuide kLevelGuides[] = {
    {2, true, true, GuideViewController::FirstPlayLevel2, "ShowUseShuffleGuideView",
     &GuideViewController::ShowUseShuffleGuideView},
    {3, true, true, GuideViewController::FirstPlayLevel3, "ShowUseHintGuideView",
     &GuideViewController::ShowUseHintGuideView},
    {4, true, true, GuideViewController::FirstPlayLevel4, "ShowUseFanGuideView",
     &GuideViewController::ShowUseFanGuideView},
    {6, false, true, GuideViewController::FirstPlayLevel6, "ShowHideModeGuideView",
     &GuideViewController::ShowHideModeGuideView},
    {15, true, false, GuideViewController::FirstPlayLevel15, "ShowCleartextGuideView",
     &GuideViewController::ShowCleartextGuideView},
};

constexpr const char* kFirstLevelMethod = "ShowPlayGuideView_1";
constexpr const char* kSeriesMethod = "ShowFirstCompleteOneSeriesView";

}  // namespace

namespace guide {

std::string Themed(std::string_view path, int theme) { return Format("{0}_{1}", path, theme); }

// Connect, Cross and Link ignore the theme. The default case gives
// GuideView/Prefabs/FirstEnterGame_2 for theme 2.
std::string FirstLevelTemplate(Mode mode, int theme) {
    switch (mode) {
        case Mode::Connect:
        case Mode::Cross: return std::string(kFirstEnterGameC);
        case Mode::Link: return std::string(kLinkModeGuide);
        case Mode::Scroll: return Themed(kFirstEnterGameScroll, theme);
        default: return Themed(kFirstEnterGame, theme);
    }
}

}  // namespace guide

std::string GuideViewController::FirstPlayLevel1() {
    if (GameData::IsNormal() || GameData::IsHide()) return "First_Play_Level_1";
    return Format("{0}_First_Play_Level_1", ModeName(GameData::CurrentMode()));
}

void GuideViewController::OnStart() {
    GUIEventHandler& hub = *GUIEventHandler::Instance();
    hub.onEnterPlayGameView.Add(this, &GuideViewController::onEnterPlayGameView);
    hub.onFinishSeriesAtChapterSelectPage.Add(this, &GuideViewController::onFinishSeriesAtChapterSelectPage);
    // A scene without play screens has no bus.
    if (GameEventController* events = GameEventController::Instance())
        events->onBonusWordReveal.Add(this, &GuideViewController::onBonusWordReveal);
    ApplicationSceneManager::Instance()->onPresentingSceneChange.Add(this, &GuideViewController::OnSceneChange);
}

// The triggers

void GuideViewController::onEnterPlayGameView() {
    if (GameData::IsDaily() || GameData::CurrentMode() == Mode::Puzzle) return;
    // Its screen has a trigger of its own.
    if (GameData::IsLink()) return;
    const int order = GameInfoHolder::Instance()->currentLevel()->order;
    if (order == 1) {
        // The key isn't written here but in `ShowPlayGuideView_1`, so a player who leaves during
        // the delay still gets this tutorial on a later visit.
        if (!prefs().HasKey(FirstPlayLevel1()))
            Schedule(kFirstLevelMethod, &GuideViewController::ShowPlayGuideView_1, guideDelay);
        return;
    }
    for (const LevelGuide& row : kLevelGuides) {
        // In Normal the `normal` flag alone decides, and in Hide the `hide` flag; in any other
        // mode this is false and no row plays.
        const bool inMode = GameData::IsNormal() ? row.normal : GameData::IsHide() && row.hide;
        if (row.order != order || !inMode || prefs().HasKey(row.key)) continue;
        Schedule(row.method, row.show, guideDelay);
        // Written as soon as the call is scheduled, so leaving before the delay is over uses up
        // this tutorial's turn, unlike the one for level 1.
        prefs().SetInt(row.key, 1);
    }
}

void GuideViewController::onFinishSeriesAtChapterSelectPage() {
    if (prefs().HasKey(FirstFinishSeries)) return;
    const int unlocked = GameData::UnlockLevel();
    // The turn is used up whether or not the tutorial follows: with `unlocked` at 5 it is
    // scheduled, at 6 only the key is written.
    prefs().SetInt(FirstFinishSeries, 1);
    if (unlocked < kSeriesGuideBeforeLevel)
        Schedule(kSeriesMethod, &GuideViewController::ShowFirstCompleteOneSeriesView, kSeriesGuideDelay);
}

void GuideViewController::onBonusWordReveal() {
    if (prefs().HasKey(FirstBonusWord)) return;
    prefs().SetInt(FirstBonusWord, 1);
    ShowFirstFoundBonusWordView();
}

void GuideViewController::Schedule(const char* method, Node* (GuideViewController::*show)(), float delay) {
    // `method` is the name by which `CancelCall` finds the waiting call, so both places have to
    // use the same string. The node that `show` returns is dropped.
    CallLater(method, delay, [this, show] { (this->*show)(); });
}

// Presenting

Node* GuideViewController::Present(const std::string& path) {
    const GUIView::Presentation how{
        .type = GUIView::presentType::directly, .duration = 0.5f, .ease = Ease::Linear, .ignoreTimeScale = true};
    return GUIView::PresentPopoverViewFormPath(guide::kCanvasPath, path, how);
}

/// A mode whose tutorial is not built yet shows none, and keeps its turn for when it is.
Node* GuideViewController::ShowPlayGuideView_1() {
    const std::string path = guide::FirstLevelTemplate(GameData::CurrentMode(), GameData::Theme());
    if (!engine().FindTemplate(path)) {
        LogWarning("{0} has no tutorial yet", ModeName(GameData::CurrentMode()));
        return nullptr;
    }
    prefs().SetInt(FirstPlayLevel1(), 1);
    return Present(path);
}

Node* GuideViewController::ShowUseShuffleGuideView() {
    return Present(guide::Themed(guide::kUseShuffleGuide, GameData::Theme()));
}

Node* GuideViewController::ShowUseHintGuideView() {
    return Present(guide::Themed(guide::kUseHintGuide, GameData::Theme()));
}

Node* GuideViewController::ShowUseFanGuideView() {
    return Present(guide::Themed(guide::kUseFanGuide, GameData::Theme()));
}

Node* GuideViewController::ShowHideModeGuideView() { return Present(std::string(guide::kHideModeGuide)); }

Node* GuideViewController::ShowCleartextGuideView() {
    return Present(guide::Themed(guide::kCleartextGuide, GameData::Theme()));
}

Node* GuideViewController::ShowFirstFoundBonusWordView() {
    return Present(guide::Themed(guide::kBonusWordFirstFoundGuide, GameData::Theme()));
}

Node* GuideViewController::ShowFirstCompleteOneSeriesView() {
    return Present(guide::Themed(guide::kFirstCompleteOneSeries, GameData::Theme()));
}

Node* GuideViewController::ShowRewardVideoPanel() {
    // The handle is kept after the first call, so a hidden panel is only switched on again. If
    // `Present` gave null, the handle stays empty and the next call tries once more.
    if (rewardVideoPanel) return &rewardVideoPanel->SetActive(true);
    rewardVideoPanel = Present(RewardVideoPanelPath);
    return rewardVideoPanel.Get();
}

// Taking it off

Node* GuideViewController::GuideView() const {
    // Inactive children are passed over because a view that is being taken off is deactivated
    // before it is destroyed. The free-coin panel shares the canvas but doesn't count as a
    // tutorial.
    for (Node* child : GuideCanvas()->Children()) {
        if (child->IsActive() && child != rewardVideoPanel.Get()) return child;
    }
    return nullptr;
}

std::string_view GuideViewController::GuideViewType() const {
    const Node* view = GuideView();
    const GuideViewScript* script = view ? view->Get<GuideViewScript>() : nullptr;
    // The result refers to the script's own string, so it is valid only as long as that script
    // lives.
    return script ? std::string_view(script->guideViewType) : std::string_view();
}

void GuideViewController::DestroyGuideView() {
    if (GuideCanvas()->ChildCount() == 0) return;
    Node& view = GuideCanvas()->Child(0);
    // Inactive at once, so that the screen hears of its going now.
    view.SetActive(false);
    view.Destroy();
}

void GuideViewController::OnSceneChange(SceneType source, SceneType destination) {
    if (source == destination) return;
    if (IsPlayScene(source)) {
        CancelCall(kFirstLevelMethod);
        // Which row is waiting isn't recorded, so the calls of all rows are cancelled.
        for (const LevelGuide& row : kLevelGuides) CancelCall(row.method);
    }
    EndForLeaving();
}

// Without an open view nothing is reset. Otherwise the view is deactivated first, so that its
// `OnDisable` announces the dismissal, and then the screen is restored: the requested word is
// cleared, the letters under the tray are opened, the tween time scale returns to 1 and the
// buttons are enabled.
void GuideViewController::EndForLeaving() {
    Node* view = GuideView();
    if (!view) return;
    view->SetActive(false);
    view->Destroy();

    if (PickupedLetterHandler* pick = PickupedLetterHandler::Instance()) pick->RequestMatchWord.clear();
    if (const LetterTray* tray = LetterTray::Instance(); tray && tray->letterTransform) {
        for (WordGestureReceiver* cell : tray->letterTransform->GetAllInChildren<WordGestureReceiver>()) {
            cell->SetState(false);
        }
    }
    SetTweenTimeScale(1);
    UIViewController::Instance()->EnableButton();
}

}  // namespace lexmoor

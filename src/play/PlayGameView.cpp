/*
 * Prepares a play screen each time it is about to appear: background, title, buttons, banner
 * offset and bonus count first, then the level goes to the word panel. Starting subscribes to the
 * bus, the guides, the banner and the screen's own events. `buttonCanResponse_` is a shared gate:
 * tutorials, the last word and `DisableButtonFor` close it, and enabling the view opens it again.
 */
#include "play/PlayGameView.h"

#include "board/layout/LetterLayout_Daily.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "engine/ui/Label.h"
#include "matching/MatchedWordHandler.h"
#include "panels/LetterGridLayout.h"
#include "play/BonusWordBtn.h"
#include "play/GameEventController.h"
#include "play/PlayEvents.h"
#include "play/tutorials/GuideViewController.h"
#include "services/ADClient.h"
#include "services/FlurryManager.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/BackgroundControl.h"
#include "shell/GUIEventHandler.h"
#include "shell/hud/UIViewAnimatableButton.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

constexpr float kPanelLiftWithoutBanner = 10;
/// What the first run's funnel stores once the home screen has been seen.
constexpr int kHomeWasShown = 2;

void ReportFirstPlay() {
    // The stored value must be `kHomeWasShown`; it is zeroed before the report, so the next call
    // stops here unless it is stored again.
    if (!GameConfig::IsInstallPlay || prefs().GetInt(GameConfig::IsFirstIn, 0) != kHomeWasShown) return;
    prefs().SetInt(GameConfig::IsFirstIn, 0);
    FlurryManager::Instance()->ReportPageGame();
}

Text LevelTitle() {
    if (GameData::IsDaily()) return LanguageService::GetStringByKey("Daily", u"DAILY");
    return LanguageService::GetStringByKey("Level", u"Level {0}", GameInfoHolder::Instance()->currentLevel()->order);
}

void AllowBackKey() {
    // `OnDisable` calls this too, so a missing scene manager is tolerated.
    if (auto* scenes = ApplicationSceneManager::Instance()) scenes->IsLevelCompletedSetToFalse();
}

}  // namespace

void PlayGameView::OnStart() {
    bus().onWordReveal.Add(this, &PlayGameView::TryShowAaBtn);
    bus().onBonusWordReveal.Add(this, &PlayGameView::TryShowAaBtn);
    GUIEventHandler::Instance()->onBannerADAboutToShow.Add(this, &PlayGameView::handleBannerAdLayout);
    GuideViewController::Instance()->onGuideViewPresent.Add(this, [this] { buttonCanResponse_ = false; });
    GuideViewController::Instance()->onGuideViewDismiss.Add(this, [this](std::string_view type) {
        // The very first tutorial leads straight into a second.
        if (type != guide::kFirstEnterGame1) buttonCanResponse_ = true;
    });
    GameEventController::onWordCollectCompleted.Add(this, [this] { buttonCanResponse_ = false; });

    PlayEvents& screen = PlayEvents::Of(mode_);
    // `prepareGameView` is added first so that it runs before the layout.
    screen.onViewWillAppear.Add(this, &PlayGameView::prepareGameView);
    screen.onViewWillAppear.Add(this, &PlayGameView::LayoutLetterView);
    screen.onViewWillDisAppear.Add(this, &PlayGameView::TryHideAaBtn);
}

void PlayGameView::OnEnable() {
    ReportFirstPlay();
    GUIEventHandler::Instance()->onEnterPlayGameView();
    // Undoes the lock set when an earlier level's last word was stored.
    buttonCanResponse_ = true;
    AllowBackKey();
}

void PlayGameView::OnDisable() { AllowBackKey(); }

void PlayGameView::prepareGameView() {
    BackgroundControl::Instance()->SetBackgrounImage();
    LevelText->SetText(LevelTitle());
    TryShowAaBtn();
    SelectChapterBtn->SetActive(!GameData::IsDaily());
    handleBannerAdLayout();
    BonusWordBtn::Instance()->UpdateText();
}

void PlayGameView::LayoutLetterView() {
    // Both must hold: the Daily flag alone, with no daily level set, falls back to the current
    // level instead of dereferencing nothing.
    const bool isDaily = GameData::IsDaily() && LetterLayout_Daily::DailyLevel;
    GridLayout->SetSubviewLayout(isDaily ? *LetterLayout_Daily::DailyLevel
                                         : *GameInfoHolder::Instance()->currentLevel());
}

void PlayGameView::handleBannerAdLayout() {
    ADClient& ads = *ADClient::Instance();
    // Half the banner's height is enough: the middle of the space above a banner of 120 lies 60
    // above the middle of the screen.
    GamePanelRect->SetPosition({0, ads.ShouldShowBannerAD() ? ads.UIBannerAdHeight() / 2 : kPanelLiftWithoutBanner});
}

void PlayGameView::TryShowAaBtn() {
    // Each started view hears the bus, so one whose mode is not being played must ignore the
    // event; a button already in place is not entered twice.
    if (!AaBtn || AaBtn->didEnter() || GameData::CurrentMode() != mode_) return;
    if (!MatchedWordHandler::matchedLevelWord.empty()) AaBtn->Enter();
}

void PlayGameView::TryHideAaBtn() {
    if (AaBtn && AaBtn->didEnter()) AaBtn->Evacuate();
}

void PlayGameView::DisableButtonFor(float delay) {
    buttonCanResponse_ = false;
    CallLater("EnableButton", delay, [this] { buttonCanResponse_ = true; });
}

void PlayGameView::SelectChapter() {
    // Of the taps here only this one consults the gate; `OpenDictionary` and `GameCompleted` go
    // through regardless.
    if (buttonCanResponse_) ApplicationSceneManager::Instance()->SwitchToSelectChapterScene();
}

void PlayGameView::OpenDictionary() { UIViewController::Instance()->OpenDictionary(); }

void PlayGameView::GameCompleted() { ApplicationSceneManager::Instance()->SwitchToCompleteGameScene(); }

}  // namespace lexmoor

/*
 * Runs the result screen after a level. When the controller appears, prepareGameView takes the
 * outcome of the last level into outcome_ and starts one of two routines, which bring in title,
 * sun, panel and buttons in steps; the later choices read that same outcome. A tap then leads to
 * the next level, a replay, the calendar, chapter select or a reward video, whose end comes back
 * through the two reward events. The reveal only switches things on, and OnDisable puts them away
 * for the next result.
 */
#include "screens/complete/CompleteGameView.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/PlayerCoinManager.h"
#include "play/BonusWordBtn.h"
#include "screens/calendar/CalendarPanel.h"
#include "screens/complete/CompleteLevelViewController.h"
#include "screens/complete/CompleteStar.h"
#include "screens/complete/CompleteSun.h"
#include "screens/complete/NextBtn.h"
#include "services/ADClient.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/BackgroundControl.h"
#include "shell/GUIEventHandler.h"
#include "shell/hud/UIViewController.h"
#include "shell/sound/SoundManager.h"

namespace lexmoor {
namespace {

constexpr Vec2 kSunPosition{0, 250};
constexpr Vec2 kDailySunPosition{0, 350};

constexpr float kLineFlightSeconds = 2;
constexpr float kTitleSeconds = 0.2f;
constexpr float kBrillianceSeconds = 0.35f;
constexpr float kPanelSeconds = 0.8f;
constexpr float kReplayStepSeconds = 0.1f;
constexpr float kStarSeconds = 0.6f;
constexpr float kBonusPayoutDelay = 2;
constexpr float kRateCheckDelay = 0.55f;
/// Long enough for the last coin of a reward to land.
constexpr float kRewardSeconds = 1.55f;

ApplicationSceneManager& Scenes() { return *ApplicationSceneManager::Instance(); }

// Asked afresh at each use, so that every mode goes back to its own scene.
SceneType GameScene() { return PlaySceneOf(GameData::CurrentMode()); }

void ForgetLevelInPlay() {
    GameData::ResetDictionaryBonus();
    GameData::ResetMatchedWord();
}

}  // namespace

void CompleteGameView::OnStart() { controller->onViewWillAppear.Add(this, &CompleteGameView::prepareGameView); }

void CompleteGameView::OnEnable() {
    GUIEventHandler::Instance()->onRewardVideoCompleted.AddWhileEnabled(this, &CompleteGameView::OnRewardSucccess);
    GUIEventHandler::Instance()->onRewardVideoInterrupted.AddWhileEnabled(this, &CompleteGameView::OnRewardInterrupted);
    // ShowPanel scales the star up and OnDailyBtnClick hangs it under another node, so each daily
    // result starts by resetting it.
    if (GameData::IsDaily()) Star->Reset();
    objects.sun->node().SetPosition(GameData::IsDaily() ? kDailySunPosition : kSunPosition);
}

// The backdrop went out of focus behind the flying lines; whatever comes next sees it sharp.
void CompleteGameView::OnDisable() {
    if (BackgroundControl* backdrop = BackgroundControl::Instance()) backdrop->SetBlur(0);
    objects.sun->node().SetActive(false);
    // All are hidden, whichever was shown, since the next outcome may pick a different title and
    // panel.
    for (Node* panel : {objects.resultPanel, objects.dailyPanel, objects.scrollFailPanel}) panel->SetActive(false);
    for (Node* title : titles) title->SetActive(false);
    HideButtons();
}

// Quitting is no way round a time-out. A level that is in play on another screen keeps its finds.
void CompleteGameView::OnApplicationQuit() {
    if (IsRunning() && GameData::IsScroll()) ForgetLevelInPlay();
}

// The reveal

void CompleteGameView::prepareGameView() {
    outcome_ = LevelOutcome::OfLastLevel();

    ADClient& ads = *ADClient::Instance();
    // Counted before the attempt, so that this result is included in the interval.
    ads.SetInterstitalADIntervalCount(ads.InterstitalADIntervalCount() + 1);
    ads.TryShowInterstitalAD();

    BackgroundControl::Instance()->SetBackgrounImage();
    // A reveal that is still waiting would otherwise go on to show its panel and buttons over the
    // new one.
    StopAllRoutines();
    StartRoutine(outcome_.IsFirstPlay() ? RevealNewLevel() : RevealReplayedLevel());
    CheckBonusWord();
}

Routine CompleteGameView::RevealNewLevel() {
    // With lines in flight the buttons come after 2 + 0.2 + 0.35 + 0.8 = 3.35 s, and without them
    // after 1.35 s. After a time-out with no lines in flight the sun does not rise.
    if (outcome_.HasLinesInFlight()) {
        objects.sun->RiseForLines();
        AWAIT(Wait::Seconds(kLineFlightSeconds));
    } else if (!outcome_.timedOut) {
        objects.sun->RiseAtOnce();
    }
    ShowTitle();
    AWAIT(Wait::Seconds(kTitleSeconds));
    UpdateBrilliance();
    AWAIT(Wait::Seconds(kBrillianceSeconds));
    ShowPanel();
    AWAIT(Wait::Seconds(kPanelSeconds));
    ShowButtons();
}

// Three steps of 0.1 s bring the buttons after 0.3 s. UpdateBrilliance is not called here, so a
// replay leaves combos and points untouched, even when it times out.
Routine CompleteGameView::RevealReplayedLevel() {
    ShowTitle();
    AWAIT(Wait::Seconds(kReplayStepSeconds));
    if (!outcome_.timedOut) {
        objects.sun->RiseAtOnce();
        objects.sun->ShowPoints(0);
    }
    AWAIT(Wait::Seconds(kReplayStepSeconds));
    ShowPanel();
    AWAIT(Wait::Seconds(kReplayStepSeconds));
    ShowButtons();
}

void CompleteGameView::ShowTitle() { titles.at(outcome_.TitleIndex())->SetActive(true); }

void CompleteGameView::UpdateBrilliance() {
    if (outcome_.timedOut) {
        // Running out of time costs both the combo and the points of this level.
        GameData::SetPlayingGameCombos(0);
        GameData::SetPlayingGameBrilliancePoint(0);
        return;
    }
    // Only a new level shows its points and adds them up; otherwise the sun shows 0 and the stored
    // values stay.
    objects.sun->ShowPoints(outcome_.isNew ? GameData::PlayingGameBrilliancePoint() : 0);
    if (!outcome_.isNew) return;
    sound().PlayAudioEffect("welldone");
    GameData::UpdateBrilliancePointAfterPlayingANewLevel();
}

void CompleteGameView::ShowPanel() {
    if (outcome_.IsDaily()) {
        objects.dailyPanel->SetActive(true);
        Animate().ScaleTo(*Star->rt, 1, kStarSeconds).SetEase(Ease::OutBack);
    } else {
        (outcome_.timedOut ? objects.scrollFailPanel : objects.resultPanel)->SetActive(true);
    }
}

void CompleteGameView::ShowButtons() {
    nextBtn->node().SetActive(true);
    switch (outcome_.WayOn()) {
        case Offer::Daily: return nextBtn->SetViewAsDaily();
        case Offer::Retry: return nextBtn->SetViewAsScrollFaild(outcome_.isNew);
        case Offer::Collect: return nextBtn->SetViewAsCollectBonusLevelCompleted();
        case Offer::Next: return nextBtn->SetViewAsNext(outcome_.isNew);
    }
}

void CompleteGameView::HideButtons() { nextBtn->node().SetActive(false); }

void CompleteGameView::CheckBonusWord() {
    BonusWordBtn* bonusWords = BonusWordBtn::Instance();
    // A replay, a time-out, a missing button or no bonus words at all pays nothing.
    if (!outcome_.IsFirstPlay() || outcome_.timedOut || !bonusWords || bonusWords->BonusWordNumber == 0) return;
    bonusWords->DeliverBonusCredit(kBonusPayoutDelay);
}

// The ways on

void CompleteGameView::Continue() {
    if (!Scenes().CanSwitchTo(GameScene())) return;
    // Hidden only after the check, so a refused tap does not leave the player without buttons.
    HideButtons();
    // Has to come before the test for the last of the series, which would leave for chapter select
    // without paying the reward.
    if (outcome_.WayOn() == Offer::Collect) return CollectChapterReward(false);
    if (outcome_.isLastOfSeries) return LeaveForChapterSelect(0);

    if (outcome_.isNew) RateCheckAfter(kRateCheckDelay);
    GameInfoHolder::Instance()->GoToNextLevel();
    sound().PlayUIAudio("play");
    ToGameScene();
}

void CompleteGameView::OnRewardBtnClick() {
    if (!Scenes().CanSwitchTo(GameScene())) return;
    HideButtons();
    // When no video can be shown the buttons return. Otherwise they stay hidden, and one of the
    // two reward events decides what follows.
    if (!ADClient::Instance()->TryShowRewardVideoFor(RewardType::LevelComplete)) ShowButtons();
}

void CompleteGameView::OnReplayBtnClick() {
    if (!Scenes().CanSwitchTo(GameScene())) return;
    // A replay starts from nothing: the words found, the dictionary bonus and the bonus word count
    // all go.
    ForgetLevelInPlay();
    if (BonusWordBtn* bonusWords = BonusWordBtn::Instance()) bonusWords->BonusWordNumber = 0;
    ToGameScene();
}

void CompleteGameView::OnDailyBtnClick() {
    if (!Scenes().CanSwitchTo(SceneType::Calendar)) return;
    HideButtons();
    sound().PlayUIAudio("click");
    GameData::SetFreeHint(GameData::FreeHint() + 1);
    GameData::SetFreeFan(GameData::FreeFan() + 1);
    CalendarPanel::Star = Star;
    // The star is moved out of this screen before the switch, so that it does not vanish with it.
    // Keeping its world placement leaves it where the player sees it.
    Star->rt->SetParent(UIViewController::Instance()->node(), Keep::WorldPlacement);
    Scenes().SwitchToCalerdarScene();
}

void CompleteGameView::OnRewardSucccess() {
    // The events come for other kinds of reward video as well, and those are not for this screen.
    if (ADClient::rewardType != RewardType::LevelComplete) return;
    // Goes back without ForgetLevelInPlay, so the words already found are kept. That is the
    // difference from a replay.
    if (outcome_.timedOut) return ToGameScene();
    if (!outcome_.isNew) return;
    outcome_.isLastOfSeries ? CollectChapterReward(true) : CollectVideoCoins();
}

void CompleteGameView::OnRewardInterrupted() {
    if (ADClient::rewardType != RewardType::LevelComplete) return;
    // Without the reward, a timed-out level starts over and loses its finds; any other goes on as
    // if Continue had been tapped.
    outcome_.timedOut ? OnReplayBtnClick() : Continue();
}

void CompleteGameView::CollectChapterReward(bool doubled) {
    nextBtn->PlayCoinAnimation();
    // The reward is paid at once; the 1.55 s below only gives the coins time to land before the
    // screen changes.
    PlayerCoinManager::PlayerFinishChapter(doubled);
    RateCheckAfter(kRewardSeconds);
    LeaveForChapterSelect(kRewardSeconds);
}

void CompleteGameView::CollectVideoCoins() {
    nextBtn->PlayCoinAnimation();
    GameData::GetCoin(NextBtn::VideoRewardCoins());
    RateCheckAfter(kRewardSeconds);
    // Moves on before the delayed switch, so the game scene opens with the next level already
    // chosen.
    GameInfoHolder::Instance()->GoToNextLevel();
    sound().PlayUIAudio("click");
    CallLater("ToGameScene", kRewardSeconds, &CompleteGameView::ToGameScene);
}

void CompleteGameView::LeaveForChapterSelect(float delay) {
    sound().PlayUIAudio("click");
    GameInfoHolder::Instance()->GoToChapterSelectAction();
    if (delay == 0) return Scenes().SwitchToSelectChapterScene();
    CallLater("SwitchToSelectChapterScene", delay, [] { Scenes().SwitchToSelectChapterScene(); });
}

void CompleteGameView::RateCheckAfter(float delay) {
    // The order is copied now, so the check is still about the level just finished if outcome_ has
    // changed by the time it runs.
    CallLater("RateCheck", delay, [order = outcome_.order] {
        const bool asksHere = std::ranges::count(GameConfig::config.review_level, order) > 0;
        if (asksHere && !GameData::isRated()) GUIEventHandler::Instance()->onRateViewDisplay();
    });
}

void CompleteGameView::ToGameScene() { Scenes().SwitchTo(GameScene()); }

}  // namespace lexmoor

/*
 * Shows buttons from one shared slot array. Each view but the daily one turns on a plain button
 * and, for a new level with a rewarded ad ready, the video button beside it. No view hides the
 * buttons of another; OnDisable clears every slot before the next showing.
 */
#include "screens/complete/NextBtn.h"

#include "data/GameConfig.h"
#include "data/LanguageService.h"
#include "engine/ui/Label.h"
#include "services/ADClient.h"
#include "shell/uikit/CoinFlight.h"

namespace lexmoor {
namespace {

constexpr float kExtraVideoCoins = 10;
constexpr int kCoinCount = 8;
constexpr float kCoinInterval = 0.075f;
constexpr float kCoinScale = 0.5f;
constexpr float kArcRise = 1.f / 3;

}  // namespace

float NextBtn::VideoRewardCoins() { return GameConfig::config.video_reward_coins + kExtraVideoCoins; }

void NextBtn::SetViewAsDaily() { Btns[kDaily]->SetActive(true); }

void NextBtn::SetViewAsNext(bool isNewLevel) {
    RewardText->SetText(Format(u"+{0}", VideoRewardCoins()));
    Show(kNext, kNextWithVideo, isNewLevel);
}

void NextBtn::SetViewAsCollectBonusLevelCompleted() {
    const Text collect = LanguageService::GetStringByKey("COLLECT", u"", GameConfig::config.chapter_reward_coins);
    collectText_0->SetText(collect);
    collectText_1->SetText(collect);
    // LevelOutcome::WayOn gives Collect only for a new level, so the flag is fixed at true.
    Show(kCollect, kCollectWithVideo, true);
}

void NextBtn::SetViewAsScrollFaild(bool isNewLevel) { Show(kReplay, kResumeWithVideo, isNewLevel); }

void NextBtn::Show(Slot plain, Slot withVideo, bool isNewLevel) {
    Btns[plain]->SetActive(true);
    // Readiness is asked once, as the view is set; an ad that becomes ready later does not bring
    // the button up.
    Btns[withVideo]->SetActive(isNewLevel && ADClient::Instance()->IsRewardADReady());
}

void NextBtn::OnDisable() {
    for (Node* button : Btns) button->SetActive(false);
}

void NextBtn::PlayCoinAnimation() {
    const Arc arc = Arc::Raised(coinGeneratePlace->WorldPosition(), coinTarget->WorldPosition(), kArcRise);
    CoinFlight flight;
    flight.coinTemplate = coinTemplate;
    flight.count = kCoinCount;
    flight.seconds = duration;
    flight.interval = kCoinInterval;
    // The arc is copied into the lambda, because coins that leave at intervals may be placed after
    // this call has returned.
    flight.aim = [arc](Node& coin) {
        coin.SetWorldPosition(arc.start).SetScale(kCoinScale);
        return arc;
    };
    flight.Launch(*this, *node().Parent());
}

}  // namespace lexmoor

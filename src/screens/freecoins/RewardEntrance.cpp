/*
 * Shows a coin icon while a rewarded video is ready and pays for the video that the icon started.
 * Ad events show and hide the icon; a tap hides it and asks for a video marked `Icon`, whose
 * completion launches the coins.
 */
#include "screens/freecoins/RewardEntrance.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/ui/Label.h"
#include "services/ADClient.h"
#include "shell/GUIEventHandler.h"
#include "shell/uikit/CoinFlight.h"

namespace lexmoor {
namespace {

constexpr float kFlyingCoinScale = 0.4f;
/// The middle of a coin's arc is raised by half the distance.
constexpr float kArcRise = 0.5f;

}  // namespace

void RewardEntrance::OnStart() {
    price->SetText(Format(u"+ {0}", GameConfig::config.video_reward_coins));
    ADClient::onRewardVideoLoadedAction.Add(this, &RewardEntrance::ShowIcon);
    ADClient::onRewardVideoPlay.Add(this, &RewardEntrance::HideIcon);
    GUIEventHandler::Instance()->onRewardVideoCompleted.Add(this, &RewardEntrance::PlayCoinAnimation);
    // The events only tell of later changes, so a video that is already loaded has to be asked
    // for.
    Obj->SetActive(ADClient::Instance()->IsRewardADReady());
}

void RewardEntrance::ShowIcon() const { Obj->SetActive(true); }

void RewardEntrance::HideIcon() const { Obj->SetActive(false); }

void RewardEntrance::OnRewardBtnClick() {
    HideIcon();
    ADClient::Instance()->TryShowRewardVideoFor(RewardType::Icon);
}

void RewardEntrance::PlayCoinAnimation() {
    // Other video offers share this event; without the test their videos would pay here too.
    if (ADClient::rewardType != RewardType::Icon) return;
    const float width = rt->Size().x;
    const Handle<Node> target = coinTarget;
    const auto aim = [width, target](Node& coin) {
        coin.SetScale(kFlyingCoinScale).SetPosition(Scatter(0, width));
        const Vec2 start = coin.WorldPosition();
        return Arc::Raised(start, target ? target->WorldPosition() : start, kArcRise);
    };
    CoinFlight{.coinTemplate = coinTemplate, .aim = aim}.Launch(*this, *rt);
    // Credited at launch, so the balance does not wait for the coins to land.
    GameData::GetCoin(GameConfig::config.video_reward_coins);
}

}  // namespace lexmoor

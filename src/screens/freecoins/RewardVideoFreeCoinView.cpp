/*
 * Offers coins for a rewarded video when a hint or a fan cannot be paid for, and pays them once
 * the video completes. The component at the end listens for the refusals and tries `Offer`; if
 * that fails, it shakes and reddens the prices instead. In the panel, two flags set by `ShowVideo`
 * block a second request and an ordinary close until the video's result or a failed start closes
 * it.
 */
#include "screens/freecoins/RewardVideoFreeCoinView.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/LanguageService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "play/GameEventController.h"
#include "play/tutorials/GuideViewController.h"
#include "services/ADClient.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/GUIEventHandler.h"
#include "shell/hud/Counters.h"
#include "shell/hud/PriceBadges.h"
#include "shell/hud/UIViewController.h"
#include "shell/sound/SoundManager.h"
#include "shell/uikit/CoinFlight.h"

namespace lexmoor {
namespace {

constexpr float kCloseAfterCoinsSeconds = 0.75f;
constexpr float kLeastCoinScale = 0.7692308f;
constexpr float kMostCoinScale = 0.7769231f;
constexpr float kCoinY = 38.6f;

constexpr float kShakeReach = 24;
constexpr float kReddenSeconds = 0.08f;
constexpr Color kShortColor = Color::Hex(0xff5a4e);

int RewardCoins() { return static_cast<int>(GameConfig::config.video_reward_coins); }

}  // namespace

bool RewardVideoFreeCoinView::Offer() {
    if (!ADClient::Instance()->IsRewardADReady()) return false;
    if (ApplicationSceneManager::Instance()->CurrentScene() == SceneType::GameComplete) return false;
    GuideViewController::Instance()->ShowRewardVideoPanel();
    return true;
}

std::optional<float> RewardVideoFreeCoinView::CoinX(int amount) {
    // Each number is the first amount too large for its row: 250 passes 10 and 100, stops at 1000
    // and gives 0. An amount of 1000000 or more matches no row, and the caller then leaves the
    // coin where it is.
    constexpr std::pair<int, float> kByDigits[] = {{10, -35},   {100, -18},   {1000, 0},
                                                   {10000, 16}, {100000, 33}, {1000000, 51}};
    if (amount <= 0) return std::nullopt;
    for (const auto& [below, x] : kByDigits) {
        if (amount < below) return x;
    }
    return std::nullopt;
}

void RewardVideoFreeCoinView::OnOpen() {
    // A close still pending from the last payout would shut the panel that has just been opened
    // again.
    CancelCall("CloseAnyway");
    didClose_ = didShowVideo_ = false;
    msg->SetText(
        LanguageService::GetStringByKey("FreeCoins", u"Get {0} coins free for watching a video!", RewardCoins()));
    if (const std::optional<float> x = CoinX(RewardCoins())) coinRect->SetPosition({*x, kCoinY});
    GUIEventHandler& hub = *GUIEventHandler::Instance();
    hub.onRewardVideoCompleted.AddWhileEnabled(this, &RewardVideoFreeCoinView::PlayCoinAnimation);
    hub.onRewardVideoInterrupted.AddWhileEnabled(this, &RewardVideoFreeCoinView::CloseAnyway);
}

void RewardVideoFreeCoinView::close() { CloseView(); }

void RewardVideoFreeCoinView::CloseAnyway() { Dismiss(); }

/// A video that cannot start would leave the panel with no way out, so it closes.
void RewardVideoFreeCoinView::ShowVideo() {
    if (std::exchange(didShowVideo_, true)) return;
    // From here `AcceptsClose` answers false, so the way out is `CloseAnyway`: after the coins, on
    // an interruption, or at once when no video starts.
    didClose_ = true;
    if (!ADClient::Instance()->TryShowRewardVideoFor(RewardType::Dialog)) CloseAnyway();
}

void RewardVideoFreeCoinView::PlayCoinAnimation() {
    // The completion event is shared with the other video offers, so only a video of this type,
    // asked for since the panel last opened, pays here.
    if (ADClient::rewardType != RewardType::Dialog || !didShowVideo_) return;
    const float reach = coinGeneratePlace->Size().x / 2;
    // Held by handle and tested for each coin: if the target has gone, the arc ends where it
    // starts.
    const Handle<Node> target = coinTarget;
    const Handle<Node> place = coinGeneratePlace;
    const auto aim = [reach, target, place](Node& coin) {
        coin.SetScale(rng().Range(kLeastCoinScale, kMostCoinScale));
        coin.SetWorldPosition(place->ToWorld(Scatter(-reach, reach)));
        const Vec2 start = coin.WorldPosition();
        return Arc::ByLowerLeft(start, target ? target->WorldPosition() : start);
    };
    CoinFlight{.coinTemplate = coinTemplate, .aim = aim}.Launch(*this, node());
    GameData::GetCoin(GameConfig::config.video_reward_coins);
    CallLater("CloseAnyway", kCloseAfterCoinsSeconds, &RewardVideoFreeCoinView::CloseAnyway);
}

void OfferFreeCoinsWhenShort::OnStart() {
    bus().OnFailToHint.Add(this, [this] { OfferOrShowWhy(UIViewController::Instance()->HintBtn->node()); });
    bus().OnFailToFan.Add(this, [this] { OfferOrShowWhy(UIViewController::Instance()->FanBtn->node()); });
}

void OfferFreeCoinsWhenShort::OfferOrShowWhy(Node& tool) {
    if (RewardVideoFreeCoinView::Offer()) return;
    // Earlier shakes are finished first, so that the new ones start from the resting place and
    // `Shake` does not record a half-red label as having its own colour. The exchange empties the
    // list before the new tweens go in.
    for (const Tween& shake : std::exchange(shakes_, {})) shake.Complete();
    sound().PlayAudioEffect("word_wrong");
    if (const PriceBadge* badge = tool.Get<PriceBadge>()) Shake(*badge->PriceGo, badge->priceText);
    // The counter's label sits in the widget that shakes.
    if (PlayerCoinText* coins = UIViewController::Instance()->node().GetInChildren<PlayerCoinText>()) {
        Shake(*coins->node().Parent()->Parent(), coins->node().Get<Label>());
    }
}

void OfferFreeCoinsWhenShort::Shake(Node& node, Label* text) {
    shakes_.push_back(Animate().PunchPosition(node, {kShakeReach, 0}, kShakeSeconds));
    if (!text) return;
    // Red at once, and back to its own colour as the shake dies down.
    const Color was = text->GetColor();
    // The three parts fill the shake exactly: 0.08 s to red, 0.34 s held and 0.08 s back make 0.5
    // s.
    shakes_.push_back(Animate()
                          .Sequence()
                          .Append(Animate().ColorTo(*text, kShortColor, kReddenSeconds))
                          .AppendInterval(kShakeSeconds - 2 * kReddenSeconds)
                          .Append(Animate().ColorTo(*text, was, kReddenSeconds))
                          .OnKill([text = Handle(text), was] {
                              // Restores the colour even if the sequence is ended midway; the
                              // label may be gone by then, hence the handle.
                              if (text) text->SetColor(was);
                          }));
}

}  // namespace lexmoor

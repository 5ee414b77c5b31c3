/*
 * Draws the day's gift, reveals it from whichever box is picked and pays it once. Picking leads
 * through the box's events to the coin or card reveal, which ends by showing the buttons.
 * Collecting pays at once, while a video's result arrives through shared events and may come after
 * the popup has closed. Coin payments all pass through `PayUpTo`, which remembers what has been
 * paid.
 */
#include "screens/gift/DailyRewardViewController.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/LanguageService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "screens/gift/BulbFlight.h"
#include "screens/gift/DailyRewardBox.h"
#include "screens/gift/GiftDraw.h"
#include "services/ADClient.h"
#include "shell/GUIEventHandler.h"
#include "shell/uikit/CoinFlight.h"

namespace lexmoor {
namespace {

constexpr float kTextSeconds = 0.3f;
constexpr float kRevealDelay = 0.15f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kBoxLingerSeconds = 0.2f;
constexpr float kCoinHopHeight = 85;
constexpr float kCoinHopSeconds = 0.4f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlyingCoinScale = 0.77f;
constexpr float kCloseDelay = 1;

Text Congratulation() { return LanguageService::GetStringByKey("Congratulation", u"Congratulation!"); }

Text HalfPriceMessage(int minutes) { return LanguageService::GetStringByKey("HalfPrice", u"", minutes); }

}  // namespace

void DailyRewardViewController::OnStart() {
    // Drawn once, before any box is touched, so the pick cannot change the gift.
    dailyReward_ = calculateDailyReward(GameConfig::config.daily_reward, rng().Range(0, kGiftLots));
    for (DailyRewardBox* box : candicateBoxs) {
        box->onSelectSelfAsDailyReward.Add(this, &DailyRewardViewController::PickABox);
        box->onOpenGiftBox.Add(this, &DailyRewardViewController::openGiftBox);
    }
    LanguageService::ChangeLanguageEvent.Add(this, &DailyRewardViewController::OnLanguageChanged);
    // These go on after the popup has closed: a video's result comes a moment after the video.
    GUIEventHandler::Instance()->onRewardVideoCompleted.Add(this, &DailyRewardViewController::DailyRewardSuccess);
    GUIEventHandler::Instance()->onRewardVideoInterrupted.Add(this, &DailyRewardViewController::DailyRewardInterruped);
}

void DailyRewardViewController::OnClosed() {
    // While a video's result is due the node has to live on, since its handlers make the payment.
    if (!awaitsVideo_) node().Destroy();
}

void DailyRewardViewController::OnLanguageChanged() {
    // Before a pick the label holds another text, which must stay. The picked box destroys itself
    // after its fade, so the Collect button stands in as the sign that a pick was made.
    if (selectedBoxs_ || CollectBtnRect->IsActive()) msgText->SetText(Congratulation());
    halfPriceMessageText->SetText(HalfPriceMessage(dailyReward_.count));
}

void DailyRewardViewController::PickABox(DailyRewardBox& picked) {
    // The text is swapped and moved only once it is invisible; `ShowRotateCoin` fades it in again
    // for coins.
    Animate().FadeTo(*msgText, 0, kTextSeconds).OnComplete([this] {
        msgText->SetText(Congratulation()).node().SetPosition({0, 200});
    });
    selectedBoxs_ = &picked;
    for (DailyRewardBox* box : candicateBoxs) {
        if (box != &picked) box->Abandon();
    }
}

// Counted from the opening, the reward appears at 0.15 s, the box begins to fade at 0.35 s and the
// particles go off at 0.5 s.
void DailyRewardViewController::openGiftBox() {
    ShowParticles(true);
    if (IsCoins()) {
        CallLater("ShowRotateCoin", kRevealDelay, &DailyRewardViewController::ShowRotateCoin);
    } else {
        CallLater("ShowHalfPriceObject", kRevealDelay, &DailyRewardViewController::ShowHalfPriceObject);
    }
    selectedBoxs_->CallLater("FadeOut", kRevealDelay + kBoxLingerSeconds, &DailyRewardBox::FadeOut);
    CallLater("HideParticle", kRevealSeconds, [this] { ShowParticles(false); });
}

void DailyRewardViewController::ShowParticles(bool show) {
    for (Node* burst : particleObjects) burst->SetActive(show);
}

void DailyRewardViewController::ShowRotateCoin() {
    rewardText->SetText(Format(u"+{0}", dailyReward_.count));
    Node& coin = rotateCoinCanvasGroup->node().SetActive(true);
    const Animator animate = Animate();
    animate.FadeTo(*msgText, 1, kRevealSeconds);
    animate.FadeTo(*rotateCoinCanvasGroup, 1, 0.1f);
    // The coin rises for 0.4 s, the buttons appear at the top of the hop, and it then drops and
    // reaches full size together.
    animate.Sequence()
        .Append(animate.MoveYTo(coin, kCoinHopHeight, kCoinHopSeconds))
        .AppendCallback([this] { ShowButton(); })
        .Append(animate.MoveYTo(coin, 0, kRevealSeconds))
        .Join(animate.ScaleTo(coin, 1, kRevealSeconds));
}

void DailyRewardViewController::ShowHalfPriceObject() {
    // Kept as a float so that an odd price halves exactly: 25 gives 12.5, not 12.
    const float price = GameConfig::config.hint_coins;
    halfPriceText->SetText(Format(u"{0}", price / 2));
    normalPriceText->SetText(Format(u"{0}", price));
    halfPriceMessageText->SetText(HalfPriceMessage(dailyReward_.count));
    Animate().ScaleTo(halfPriceCanvasGroup->node().SetActive(true), 1, kRevealSeconds);
    Animate().FadeTo(*halfPriceCanvasGroup, 1, kRevealSeconds).OnComplete([this] { ShowButton(); });
}

void DailyRewardViewController::ShowButton() {
    // Asked only now, as the buttons appear, so a video that loaded during the reveal still
    // counts. A card never offers one, and Collect then sits in the middle.
    const bool offersVideo = IsCoins() && ADClient::Instance()->IsRewardADReady();
    WatchVideoBtnObject->SetActive(offersVideo);
    CollectBtnRect->SetPosition({offersVideo ? -200 : 0, 60}).SetActive(true);
}

void DailyRewardViewController::TakeReward() {
    // The first test stops a second tap. The second covers a gift already settled by a video,
    // which sets `paid_` without a tap on Collect.
    if (std::exchange(didClickCollect_, true) || paid_ > 0) return;
    if (!IsCoins()) return TakeCard();
    PayUpTo(dailyReward_.count);
    ShowCoinsLeaving();
}

void DailyRewardViewController::TakeCard() {
    // The cap is 527040 minutes, or 31622400 seconds, so the multiplication by 60 fits an int; a
    // negative count becomes 0.
    constexpr int kLongestCardMinutes = 60 * 24 * 366;
    GameData::StartHalfPriceCountdown(std::clamp(dailyReward_.count, 0, kLongestCardMinutes) * 60);
    // The bulb needs the home screen's button as its goal; without it the popup simply closes
    // after the usual delay.
    if (GameData::CurrentView() != "HomeView" || !playBtn) return CloseSoon();
    bulbFlight->Fly(*bulp, *playBtn);
    Dismiss();
}

void DailyRewardViewController::WatchVideo() {
    if (didClickCollect_ || std::exchange(didClickWatchVideo_, true)) return;
    // Stays false when no video starts, so closing then destroys the node as usual.
    awaitsVideo_ = ADClient::Instance()->TryShowRewardVideoFor(RewardType::Daily);
}

bool DailyRewardViewController::TakeVideoResult() {
    // The type is tested first, so another offer's video leaves the flag alone. Clearing it as it
    // is read makes a repeated result count for nothing.
    return ADClient::rewardType == RewardType::Daily && std::exchange(awaitsVideo_, false);
}

void DailyRewardViewController::DailyRewardSuccess() {
    if (!TakeVideoResult()) return;
    PayUpTo(2 * dailyReward_.count);
    // The payment above is made even if the popup has closed; only the animation needs it running.
    if (IsRunning()) ShowDoubling();
}

void DailyRewardViewController::DailyRewardInterruped() {
    // The result is taken before `paid_` is tested, so the waiting flag is cleared even when
    // Collect has already paid.
    if (!TakeVideoResult() || paid_ > 0) return;
    PayUpTo(dailyReward_.count);
    if (IsRunning()) ShowCoinsLeaving();
}

// For a gift of 50, a completed video alone pays 100. If Collect paid 50 while the video was
// pending, its completion adds only the other 50.
void DailyRewardViewController::PayUpTo(int total) { GameData::GetCoin(total - std::exchange(paid_, total)); }

void DailyRewardViewController::ShowDoubling() {
    const Animator animate = Animate();
    animate.Sequence()
        .Append(animate.ScaleTo(rewardText->node(), 2, kTextSeconds))
        .Join(animate.FadeTo(*rewardText, 0, kTextSeconds))
        .AppendCallback([this] { rewardText->SetText(Format(u"+{0}", paid_)); })
        .Append(animate.ScaleTo(rewardText->node(), 1.2f, kTextSeconds))
        .Join(animate.FadeTo(*rewardText, 1, kTextSeconds))
        .OnComplete([this] { ShowCoinsLeaving(); });
}

void DailyRewardViewController::ShowCoinsLeaving() {
    const auto toCounter = [this](const Node& from) {
        return Arc::ByLowerLeft(from.WorldPosition(), coinTarget->WorldPosition());
    };
    const auto aim = [&](Node& coin) {
        const float reach = coinGeneratePlace->Size().x / 2;
        coin.SetScale(kFlyingCoinScale).SetWorldPosition(coinGeneratePlace->ToWorld(Scatter(-reach, reach)));
        return toCounter(coin);
    };
    CoinFlight{.coinTemplate = coinTemplate, .seconds = kFlightSeconds, .aim = aim}.Launch(*this, node());

    // The particle trail flies the same kind of arc as the coins, then is hidden and put back at
    // its local origin.
    MoveThrough(Animate(), coinParticle->SetActive(true), toCounter(*coinParticle).Sample(), kFlightSeconds)
        .OnComplete([this] { coinParticle->SetActive(false).SetLocalPosition({}); });
    CloseSoon();
}

void DailyRewardViewController::CloseSoon() {
    // The 1 s delay outlasts the 0.5 s flight, so the coins can land before the popup closes.
    CallLater("DisableSelf", kCloseDelay, [this] { CloseView(); });
}

}  // namespace lexmoor

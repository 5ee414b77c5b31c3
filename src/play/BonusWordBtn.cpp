/*
 * Shows how many bonus words were found and turns them into coins. A new word is counted at once,
 * but its number appears only when the flying word lands. `DeliverBonusCredit` moves the count
 * into `wordsOwed_`, and the end of the last coin's flight pays it out through `PayFor`. The count
 * and the debt are separate, so words found while coins fly are not mixed with those being paid.
 */
#include "play/BonusWordBtn.h"

#include "data/PlayerCoinManager.h"
#include "data/WordDictionary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/effects/FlyWordController.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/sound/CoinSoundControl.h"
#include "shell/uikit/CoinFlight.h"

namespace lexmoor {
namespace {

constexpr int kRipples = 5;
constexpr float kRippleSeconds = 0.3f;
constexpr float kSecondsBetweenRipples = 0.05f;
constexpr float kRippleScale = 1.5f;

constexpr Vec2 kShake{25, 0};
constexpr float kShakeSeconds = 0.1f;

constexpr int kMostCoins = 5;
constexpr float kSecondsBetweenCoins = 0.1f;
constexpr float kSecondsBetweenCoinSounds = 0.02f;
constexpr float kCoinScale = 0.5f;
constexpr float kCoinScaleMidway = 0.7f;
constexpr float kCoinLingerSeconds = 0.1f;
constexpr int kSamplesPerSpan = 10;

// A reference to the live list, whose size and last word can change between calls.
const std::vector<Text>& FoundWords() { return WordDictionary::Instance()->playerDiscoveredBonusWord; }

}  // namespace

void BonusWordBtn::OnStart() {
    GuideViewController::Instance()->onGuideViewPresent.Add(this, [this](std::string_view type) {
        // The canvas goes on the parent, so what is beside the button is lifted with it. The test
        // of `lift_` keeps a repeated event from adding a second one.
        if (type == guide::kFirstFoundBonusWord && !lift_) lift_ = &node().Parent()->Add<Canvas>(guide::kLiftedOrder);
    });
    GuideViewController::Instance()->onGuideViewDismiss.Add(this, [this](std::string_view type) {
        if (type == guide::kFirstFoundBonusWord) node().Parent()->Remove(lift_);
    });
}

void BonusWordBtn::FoundNewBonusWord() {
    // `back()` below needs at least one word.
    if (FoundWords().empty()) return;
    // Counted now and shown on landing: by then the level may be won, and its list cleared.
    BonusWordNumber = static_cast<int>(FoundWords().size());
    FlyBonusWordController::Instance()->OnFoundNewBonusWord(FoundWords().back(), node(), [this] { OnBonusAnimOver(); });
}

void BonusWordBtn::OnBonusAnimOver() {
    for (int i = 0; i < kRipples; ++i) {
        // The ripples overlap: the fifth starts at 0.2 s and ends at 0.5 s.
        const float delay = static_cast<float>(i) * kSecondsBetweenRipples;
        Node& ripple = node().Instantiate(rippleTemplate, "Ripple");
        Animate().FadeTo(*ripple.Get<Image>(), 0, kRippleSeconds).SetDelay(delay);
        // Fade and growth share delay and length, so the ripple is already invisible when it is
        // destroyed.
        Animate().ScaleTo(ripple, kRippleScale, kRippleSeconds).SetDelay(delay).OnComplete([&ripple] {
            ripple.Destroy();
        });
    }
    ShowNumber();
}

void BonusWordBtn::BonusWordAlreadyExist() {
    // The moves of 25, -50 and 25 add up to 0, which brings the button back to its place. The
    // middle one covers twice the way in twice the time, so the speed stays even.
    Animate()
        .Sequence()
        .Append(Animate().MoveBy(node(), kShake, kShakeSeconds))
        .Append(Animate().MoveBy(node(), kShake * -2, kShakeSeconds * 2))
        .Append(Animate().MoveBy(node(), kShake, kShakeSeconds));
}

void BonusWordBtn::UpdateText() {
    // Counts afresh and shows the result at once, without waiting for a flight.
    BonusWordNumber = static_cast<int>(FoundWords().size());
    ShowNumber();
}

void BonusWordBtn::ShowNumber() {
    // At zero the text is emptied and the badge hidden.
    bonusWordNumberText->SetText(BonusWordNumber > 0 ? ToText(BonusWordNumber) : Text());
    badge->SetActive(BonusWordNumber > 0);
}

void BonusWordBtn::DeliverBonusCredit(float delay) {
    // Set to zero before the delay, so a second call in the meantime finds nothing to deliver. The
    // label is left alone and changes when the coins have landed.
    const int words = std::exchange(BonusWordNumber, 0);
    if (words <= 0) return;
    wordsOwed_ += words;
    CallLater("DeliverBonusCredit", delay, [this, words] { PlayCoinAnimation(words); });
}

void BonusWordBtn::PlayCoinAnimation(int words) {
    const Arc arc = Arc::Raised(node().WorldPosition(), coinAnimationDestination->WorldPosition(), 0.5f);
    const std::vector<Vec2> path = arc.Sample(kSamplesPerSpan);
    // Limits only what is seen: 12 words send 5 coins and still pay for 12. `DeliverBonusCredit`
    // passes at least 1, so there is a last coin.
    const int coins = std::min(words, kMostCoins);
    for (int i = 0; i < coins - 1; ++i) FlyCoin(i, path);
    // The last coin sets off last, 0.4 s after the first when there are 5, so its end is the end
    // of the whole flight.
    FlyCoin(coins - 1, path).OnKill([this, words] {
        PayFor(words);
        ShowNumber();
    });
}

Tween BonusWordBtn::FlyCoin(int index, const std::vector<Vec2>& path) {
    // Not under the button, which may leave the toolbar while its coins are in the air.
    Node& coin = engine().SceneRoot().Instantiate(coinTemplate, "BonusCoin");
    coin.SetWorldPosition(node().WorldPosition()).SetScale(kCoinScale);
    Image& face = *coin.Get<Image>();
    face.SetAlpha(0.5f);

    // Scale and alpha run beside the path: up to 0.7 and 1 by the midpoint, then down to 0.5 and 0
    // at the end.
    const float half = coinAnimationDuration / 2;
    CoinSoundControl::Instance()->PlayCoinSound(static_cast<float>(index) * kSecondsBetweenCoinSounds);
    return Animate()
        .Sequence()
        .Append(MoveThrough(Animate(), coin, path, coinAnimationDuration))
        .Insert(0, Animate().ScaleTo(coin, kCoinScaleMidway, half))
        .Insert(0, Animate().FadeTo(face, 1, half))
        .Insert(half, Animate().ScaleTo(coin, kCoinScale, half))
        .Insert(half, Animate().FadeTo(face, 0, half))
        .SetDelay(static_cast<float>(index) * kSecondsBetweenCoins)
        .OnComplete([&coin, &face] {
            CoinSoundControl::Instance()->PlayCoinDoneSound(0);
            // The coin is fully transparent by now, so it lingers unseen.
            face.CallLater("Destroy", kCoinLingerSeconds, [&coin] { coin.Destroy(); });
        });
}

void BonusWordBtn::PayFor(int words) {
    // Never pays more than is owed. The debt is lowered before paying: after 3 owed words are
    // paid, a repeated call for 3 finds 0 and pays nothing.
    words = std::min(words, wordsOwed_);
    wordsOwed_ -= words;
    if (words > 0) PlayerCoinManager::PlayerFindBonusWord(words);
}

}  // namespace lexmoor

/*
 * Flies a won coin to the counter and pays for it. `state_` moves one way, from covering to won to
 * paid, so landing, being disabled and the app's pausing or quitting can each ask for the payment
 * and just the first gets it.
 */
#include "panels/hide/HidePuzzleCoin.h"

#include "data/GameData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "shell/hud/UIViewController.h"
#include "shell/sound/CoinSoundControl.h"
#include "shell/uikit/CoinFlight.h"

namespace lexmoor {
namespace {

constexpr float kFlightSeconds = 0.8f;
constexpr float kFadeOutSeconds = 0.16f;
constexpr float kSecondsBetweenCoins = 0.05f;
constexpr float kTrailSeconds = 0.1f;
constexpr float kFlyingScale = 2;

}  // namespace

void HidePuzzleCoin::Fly() {
    // Harmless for a coin that is already won, since the state never moves back.
    Win();
    // The first coin leaves at once and the third waits 2 * 0.05 = 0.1 seconds.
    const float delay = static_cast<float>(index++) * kSecondsBetweenCoins;
    // Out of the chip, which goes back to its pool while the last word's coins are still in the air.
    KillTweens(node());
    node().SetParent(engine().SceneRoot(), Keep::WorldPlacement);
    const Arc arc =
        Arc::ByUpperRight(node().WorldPosition(), UIViewController::Instance()->coinTarget->WorldPosition());

    Animate().ScaleTo(node(), kFlyingScale, kFlightSeconds).SetEase(Ease::OutCubic).SetDelay(delay);
    // Starts 0.64 seconds into the flight, so the coin is gone just as it arrives.
    Animate().FadeTo(*img, 0, kFadeOutSeconds).SetDelay(delay + kFlightSeconds - kFadeOutSeconds);
    // The landing hangs on this tween's kill, so a flight that is cut short still pays.
    Animate()
        .FollowWorldPath(node(), arc.Sample(), kFlightSeconds)
        .SetEase(Ease::InQuad)
        .SetDelay(delay)
        .OnStart([this] { ps->Play(); })
        .OnKill([this] { Land(); });
    CoinSoundControl::Instance()->PlayCoinSound(delay);
}

void HidePuzzleCoin::Land() {
    Pay();
    CoinSoundControl::Instance()->PlayCoinDoneSound(0);
    CallLater("Destroy", kTrailSeconds, [this] { node().Destroy(); });
}

void HidePuzzleCoin::OnDisable() {
    // A coin still over its letter is merely hidden with its panel: it is neither paid nor
    // destroyed.
    if (state_ == State::Covering) return;
    Pay();
    node().Destroy();
}

void HidePuzzleCoin::Pay() {
    if (state_ != State::Won) return;
    state_ = State::Paid;
    GameData::GetCoin(1);
}

}  // namespace lexmoor

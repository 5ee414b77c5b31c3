/*
 * Starts the particle effect and sends ten gusts of random height and vertical position on their
 * way, each a temporary node that destroys itself after its single move.
 */
#include "play/effects/FanEffectCtrl.h"

#include "engine/particles/ParticleSystem.h"
#include "platform/Platform.h"

namespace lexmoor {
namespace {

constexpr int kGusts = 10;
constexpr float kGustSeconds = 1;
constexpr float kLatestGust = 2;
constexpr int kLeastHeight = 200;
constexpr int kHeightLimit = 300;
constexpr int kReach = 400;

}  // namespace

void FanEffectCtrl::Play() {
    particle->Play();
    for (int i = 0; i < kGusts; ++i) {
        Node& gust = node().Instantiate(windTemplate, "Gust");
        const float width = gust.Size().x;
        gust.SetSize({width, rng().Range(kLeastHeight, kHeightLimit)});
        gust.SetPosition({0, rng().Range(-kReach, kReach)});
        // The random delay staggers the gusts: one that waits 2 seconds and then moves for 1 is
        // gone after 3.
        Animate()
            .MoveXTo(gust, width, kGustSeconds)
            .SetEase(Ease::Linear)
            .SetDelay(rng().Range(0.f, kLatestGust))
            .OnComplete([&gust] { gust.Destroy(); });
    }
}

}  // namespace lexmoor

/*
 * Flies a bulb to the play button while shrinking it to nothing, then pulses the button and lets a
 * light swell and fade over it.
 */
#include "screens/gift/BulbFlight.h"

#include "engine/ui/Image.h"

namespace lexmoor {
namespace {

constexpr float kFlightSeconds = 0.7f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.2f;
constexpr float kGlowSeconds = 0.5f;
constexpr float kGlowScale = 1.4f;

}  // namespace

void BulbFlight::Fly(Node& bulp, Node& playBtn) {
    playLight->node().SetWorldPosition(playBtn.WorldPosition());
    // Moved under this node first, so that the bulb outlives the popup it came from; keeping its
    // world placement avoids a jump.
    bulp.SetParent(node(), Keep::WorldPlacement);
    Animate().MoveWorldTo(bulp.SetActive(true), playBtn.WorldPosition(), kFlightSeconds).SetEase(Ease::InQuad);
    Animate().ScaleTo(bulp, 0, kFlightSeconds).SetEase(Ease::InQuad).OnComplete([this, button = Handle(&playBtn)] {
        if (button) Glow(*button);
    });
}

void BulbFlight::Glow(Node& playBtn) {
    // Two yoyo loops grow the button and shrink it back in 0.6 s. The light waits 0.3 s and so
    // starts at the peak.
    Animate().ScaleTo(playBtn, kPulseScale, kPulseSeconds).SetLoops(2, LoopType::Yoyo);
    Animate().ScaleTo(playLight->node(), kGlowScale, kGlowSeconds).SetDelay(kPulseSeconds);
    Animate()
        .FadeTo(*playLight, 0, kGlowSeconds)
        .SetDelay(kPulseSeconds)
        .OnStart([this] { playLight->node().SetActive(true); })
        .OnComplete([this] { playLight->node().SetActive(false); });
}

}  // namespace lexmoor

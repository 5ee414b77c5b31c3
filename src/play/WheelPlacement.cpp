/*
 * Works out, without touching a node, how high the wheel and the answer grid sit and how far each
 * is scaled. A shown banner is the base from which both heights are measured. Connect picks
 * between two fixed scales, while Cross fits its grid into the height left above the wheel.
 */
#include "play/WheelPlacement.h"

#include <algorithm>

#include "engine/Screen.h"

namespace lexmoor {
namespace {

constexpr float kWheelBottom = 100;
constexpr float kWheelOverBanner = 50;
constexpr float kGridOverBanner = 825;
/// The grid's scale, and Connect's wheel's, on a wide screen.
constexpr float kWideScale = 0.9f;
constexpr float kConnectGridBottom = 800;

/// Cross's wheel and its bubble get this much of a 9:16 screen, and this share of what the HUD leaves of a wider one.
constexpr float kWheelRoom = 858;
constexpr float kWheelShare = 0.5494506f;
constexpr float kTallGridOverBanner = 825.5f;
constexpr float kCrossWheelScale = 0.975f;
constexpr float kLeastWheelScale = 0.8f;
constexpr float kCrosswordHeight = 920;
constexpr float kCrosswordScale = 0.97f;
constexpr float kTabletRatio = 0.75f;

float WheelBottom(std::optional<float> banner) { return banner ? *banner + kWheelOverBanner : kWheelBottom; }

}  // namespace

WheelPlacement WheelPlacement::ForConnect(std::optional<float> banner, float ratio) {
    const float scale = ratio < 1 ? kWideScale : 1;
    return {WheelBottom(banner), scale, banner ? *banner + kGridOverBanner : kConnectGridBottom, scale};
}

WheelPlacement WheelPlacement::ForCross(std::optional<float> banner, float ratio, float screenHeight) {
    // The scale at which the crossword's 920 fits between `bottom` and the HUD. A height of 1920
    // and a `bottom` of 858 give 922 / 920, which the first branch caps at 1 before applying 0.97.
    const auto fitAbove = [=](float bottom) { return (screenHeight - kTopInset - bottom) / kCrosswordHeight; };
    if (ratio >= 1) {
        const float bottom = banner ? *banner + kTallGridOverBanner : kWheelRoom;
        return {WheelBottom(banner), kCrossWheelScale, bottom, std::min(1.f, fitAbove(bottom)) * kCrosswordScale};
    }

    const float room = (ratio * Screen::kDesignSize.y - kTopInset - banner.value_or(0)) * kWheelShare;
    // Without a banner the grid starts right where the wheel's room ends.
    const float bottom = banner ? *banner + kGridOverBanner : room;
    WheelPlacement placement{WheelBottom(banner), room / kWheelRoom * kCrossWheelScale, bottom,
                             fitAbove(bottom) * kCrosswordScale};
    if (ratio <= kTabletRatio) {
        // A `room` of 600 gives a wheel scale of about 0.68, raised here to 0.8, while the grid is
        // held to 0.9 at most.
        placement.wheelScale = std::max(placement.wheelScale, kLeastWheelScale);
        placement.gridScale = std::min(placement.gridScale, kWideScale);
    }
    return placement;
}

}  // namespace lexmoor

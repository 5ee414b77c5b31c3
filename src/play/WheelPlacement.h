#pragma once

#include <optional>

namespace lexmoor {

/// Where a wheel screen has its wheel and its answer grid. Heights count from the foot of the screen.
struct WheelPlacement {
    /// The room that the grid leaves for the HUD.
    static constexpr float kTopInset = 140;

    /// `banner` is its height, if one is shown. `ratio` is `ScaleControl::currentRatio`.
    static WheelPlacement ForConnect(std::optional<float> banner, float ratio);
    static WheelPlacement ForCross(std::optional<float> banner, float ratio, float screenHeight);

    float wheelBottom = 0;
    float wheelScale = 1;
    float gridBottom = 0;
    float gridScale = 1;
};

}  // namespace lexmoor

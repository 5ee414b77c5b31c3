#pragma once

#include "platform/Geometry.h"

namespace lexmoor {

/// The screen's fixed shape, and the way between its pixels (from the top left, y down) and the world.
struct Screen {
    static constexpr Vec2 kDesignSize{1080, 1920};
    static constexpr float kWorldHeight = 10;

    Vec2 size;  ///< In pixels.

    /// Width over height.
    float Aspect() const { return size.x / size.y; }

    Affine WorldToPixels() const {
        const float scale = size.y / kWorldHeight;
        return {{scale, 0}, {0, -scale}, size / 2};
    }
    Vec2 ToPixels(Vec2 world) const { return WorldToPixels().Point(world); }
    Vec2 ToWorld(Vec2 pixels) const { return WorldToPixels().Inverse().Point(pixels); }
    Rect WorldRect() const { return Rect::Between(ToWorld({}), ToWorld(size)); }
};

}  // namespace lexmoor

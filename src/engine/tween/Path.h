#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace lexmoor {

/// A line through points that can be walked at an even speed.
class Path {
public:
    /// At least one point.
    explicit Path(std::vector<Vec2> points);
    /// A Catmull-Rom curve through the points.
    static Path Smooth(const std::vector<Vec2>& points);

    /// The point at a fraction of the length, clamped to the ends.
    Vec2 At(float fraction) const;

private:
    std::vector<Vec2> points_;
    std::vector<float> distances_;
};

}  // namespace lexmoor

#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace lexmoor {

struct RoundPositionCalculator {
    /// Evenly spread on the unit circle, anticlockwise from the top.
    static std::vector<Vec2> positionForItemCount(int count) {
        std::vector<Vec2> positions;
        for (int i = 0; i < count; ++i) positions.push_back(Vec2{0, 1}.Rotated(360.f / count * i));
        return positions;
    }
};

}  // namespace lexmoor

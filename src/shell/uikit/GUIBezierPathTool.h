#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace lexmoor {

class GUIBezierPathTool {
public:
    /// A smooth curve through the anchors, `segmentCnt` samples to each span. The first anchor is left out and the
    /// last is included. No anchors at all is logged, and gives no points.
    static std::vector<Vec2> bezierPathForPoints(const std::vector<Vec2>& points, int segmentCnt);
};

}  // namespace lexmoor

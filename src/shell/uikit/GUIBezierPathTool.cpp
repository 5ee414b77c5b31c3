#include "shell/uikit/GUIBezierPathTool.h"

#include "platform/Log.h"

namespace lexmoor {
namespace {

Vec2 Middle(Vec2 a, Vec2 b) { return Lerp(a, b, 0.5f); }

/// The point between the middles of an inner anchor's two spans that divides them as the spans' lengths do.
Vec2 BiPoint(Vec2 previous, Vec2 anchor, Vec2 next) {
    const float ahead = Distance(anchor, next), both = ahead + Distance(anchor, previous);
    return Lerp(Middle(anchor, next), Middle(anchor, previous), both > 0 ? ahead / both : 0.5f);
}

Vec2 Cubic(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, float t) {
    const float u = 1 - t;
    return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t);
}

}  // namespace

std::vector<Vec2> GUIBezierPathTool::bezierPathForPoints(const std::vector<Vec2>& points, int segmentCnt) {
    if (points.empty()) LogError("A path needs at least one anchor");

    std::vector<Vec2> samples;
    for (size_t span = 0; span + 1 < points.size(); ++span) {
        // Moving the bi-point onto its anchor puts the control points on both sides in one line: no kink.
        const auto control = [&](size_t i) {
            if (i == 0 || i == points.size() - 1) return points[i];
            return Middle(points[span], points[span + 1]) + points[i] -
                   BiPoint(points[i - 1], points[i], points[i + 1]);
        };
        for (int sample = 1; sample <= segmentCnt; ++sample) {
            const float t = static_cast<float>(sample) / segmentCnt;
            samples.push_back(Cubic(points[span], control(span), control(span + 1), points[span + 1], t));
        }
    }
    return samples;
}

}  // namespace lexmoor

/*
 * Moves a node to an end point along a bent path, sampled into points and played as a chain of
 * tweens that share `duration` equally.
 */
#include "services/developer/TestPath.h"

#include "shell/uikit/GUIBezierPathTool.h"

namespace lexmoor {
namespace {

constexpr int kSamplesPerSpan = 10;
constexpr float kStraightness = 0.6f;

}  // namespace

void TestPath::Animate() {
    const Vec2 start = moveObj->WorldPosition();
    const Vec2 end = endPoint->WorldPosition();
    const Rect box = Rect::Between(start, end);
    // From (0, 10) to (10, 0) the box's centre is (5, 5) and the control (3, 3), so the path bends
    // towards the box's minimum corner.
    const Vec2 control = Lerp(box.min, box.Centre(), kStraightness);
    const std::vector<Vec2> path = GUIBezierPathTool::bezierPathForPoints({start, control, end}, kSamplesPerSpan);
    pathCount = static_cast<int>(path.size());

    const Animator animator = Component::Animate();
    const Tween move = animator.Sequence();
    for (const Vec2 point : path) move.Append(animator.MoveWorldTo(*moveObj, point, duration / pathCount));
}

}  // namespace lexmoor

#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

namespace lexmoor {

class CanvasGroup;
class Graphic;
class Image;
class Node;

enum class PathShape { Straight, Smooth };

/// Makes the tweens of one owner. Each goes from the value that its target has when it starts.
class Animator {
public:
    explicit Animator(LifeId owner) : owner_(owner) {}

    /// The position from the anchors; see `Node::Position`.
    Tween MoveTo(Node& node, Vec2 position, float seconds) const;
    Tween MoveXTo(Node& node, float x, float seconds) const;
    Tween MoveYTo(Node& node, float y, float seconds) const;
    /// Adds to whatever else moves the node meanwhile.
    Tween MoveBy(Node& node, Vec2 offset, float seconds) const;
    Tween MoveLocalTo(Node& node, Vec2 position, float seconds) const;
    Tween MoveWorldTo(Node& node, Vec2 position, float seconds) const;
    /// From where the node is, through the points, at an even speed but for the ease.
    Tween FollowWorldPath(Node& node, std::vector<Vec2> points, float seconds, PathShape = PathShape::Straight) const;

    Tween ScaleTo(Node& node, Vec2 scale, float seconds) const;
    Tween ScaleTo(Node& node, float scale, float seconds) const { return ScaleTo(node, {scale, scale}, seconds); }
    /// Through every angle between the two numbers, not by the shortest way.
    Tween RotateTo(Node& node, float degrees, float seconds) const;
    /// Adds to whatever else turns the node meanwhile.
    Tween RotateBy(Node& node, float degrees, float seconds) const;
    /// See `Node::SizeDelta`.
    Tween ResizeTo(Node& node, Vec2 sizeDelta, float seconds) const;

    /// Out by `punch` and back, in ever smaller swings, `vibrato` half-swings a second. `elasticity`, from 0 to 1, is
    /// how far each swings back past the start.
    Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1) const;
    Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1) const;
    Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1) const;

    Tween FadeTo(Graphic& graphic, float alpha, float seconds) const;
    Tween FadeTo(CanvasGroup& group, float alpha, float seconds) const;
    Tween ColorTo(Graphic& graphic, Color color, float seconds) const;
    Tween FillTo(Image& image, float amount, float seconds) const;

    /// Any number. Its target is the owner.
    Tween Value(float from, float to, float seconds, std::function<void(float)> show) const;
    /// An empty sequence; see `Tween::Append`.
    Tween Sequence() const;

private:
    LifeId owner_;
};

}  // namespace lexmoor

/*
 * Turns each request into a pair of nested closures: the outer one runs when the tween begins and
 * reads the starting value, and the inner one it returns writes the value for each `t`. `To`
 * overwrites the property, so two of them on one property fight, while `By` adds only the change
 * since its last call, so several sum. `Punch` is a `By` along a generated curve, and `Follow`
 * walks a `Path`. They all end in `Start`, which hands the closures to the engine's tweens.
 */
#include "engine/tween/Animator.h"

#include "engine/Engine.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace lexmoor {
namespace {

using Apply = TweenState::Apply;

/// One value of a node or component, by how it is read and written.
template <class Target, class Value>
struct Property {
    // Plain function pointers, which the lambdas below convert to because they capture nothing.
    // That lets the properties be constants and be copied cheaply into the closures.
    Value (*get)(const Target&);
    void (*set)(Target&, Value);
};

constexpr Property<Node, Vec2> kPosition{[](auto& n) { return n.Position(); },
                                         [](Node& n, Vec2 v) { n.SetPosition(v); }};
constexpr Property<Node, float> kX{[](auto& n) { return n.Position().x; },
                                   [](Node& n, float x) {
                                       // The other coordinate is read afresh at each write, so an
                                       // x tween and a y tween can run on one node together
                                       // without undoing each other.
                                       n.SetPosition({x, n.Position().y});
                                   }};
constexpr Property<Node, float> kY{[](auto& n) { return n.Position().y; },
                                   [](Node& n, float y) {
                                       n.SetPosition({n.Position().x, y});
                                   }};
constexpr Property<Node, Vec2> kLocalPosition{[](auto& n) { return n.LocalPosition(); },
                                              [](Node& n, Vec2 v) { n.SetLocalPosition(v); }};
constexpr Property<Node, Vec2> kWorldPosition{[](auto& n) { return n.WorldPosition(); },
                                              [](Node& n, Vec2 v) { n.SetWorldPosition(v); }};
constexpr Property<Node, Vec2> kScale{[](auto& n) { return n.Scale(); }, [](Node& n, Vec2 v) { n.SetScale(v); }};
constexpr Property<Node, Vec2> kSize{[](auto& n) { return n.SizeDelta(); }, [](Node& n, Vec2 v) { n.SetSizeDelta(v); }};
constexpr Property<Node, float> kRotation{[](auto& n) { return n.Rotation(); },
                                          [](Node& n, float v) { n.SetRotation(v); }};
constexpr Property<Graphic, Color> kColor{[](auto& g) { return g.GetColor(); },
                                          [](Graphic& g, Color v) { g.SetColor(v); }};
constexpr Property<Image, float> kFill{[](auto& i) { return i.FillAmount(); },
                                       [](Image& i, float v) { i.SetFillAmount(v); }};
template <class Target>
constexpr Property<Target, float> kAlpha{[](auto& t) { return t.Alpha(); }, [](Target& t, float v) { t.SetAlpha(v); }};

// The closures hold plain references: a tween whose target is gone is never applied.
Tween Start(LifeId owner, LifeId target, float seconds, std::function<Apply()> begin) {
    // A negative duration counts as 0.
    return engine().tweens().Add(
        {.owner = owner, .target = target, .duration = std::max(seconds, 0.f), .begin = std::move(begin)});
}

template <class Target, class Value>
Tween To(LifeId owner, Target& target, Property<Target, Value> property, Value to, float seconds) {
    return Start(owner, target.Life(), seconds, [=, &target]() -> Apply {
        // `from` is read when the outer closure runs, not when the tween is made, so whatever
        // moved the target during a delay is taken into account.
        return [=, &target, from = property.get(target)](float t) { property.set(target, Lerp(from, to, t)); };
    });
}

/// Adds `offset` times `shape(t)`, a little each frame, so that several such tweens sum.
template <class Value>
Tween By(LifeId owner, Node& node, Property<Node, Value> property, Value offset, float seconds,
         std::function<float(float)> shape = std::identity()) {
    return Start(owner, node.Life(), seconds, [=, &node]() -> Apply {
        return [=, &node, added = 0.f](float t) mutable {
            const float share = shape(t);
            // Only the difference to the last share is added. With an offset of 100, shares of 0.3
            // and then 0.5 add 30 and then 20, and a fall back to 0.4 takes 10 away. A shape that
            // ends at 1 leaves the whole offset behind, and one that ends at 0 leaves nothing.
            property.set(node, property.get(node) + offset * (share - std::exchange(added, share)));
        };
    });
}

template <class Value>
Tween Punch(LifeId owner, Node& node, Property<Node, Value> property, Value punch, float seconds, int vibrato,
            float elasticity) {
    // At least two, since a single swing would put no key between the ends and the curve would
    // stay at 0. A `vibrato` of 10 over 0.5 s makes five swings.
    const int swings = std::max(2, static_cast<int>(vibrato * seconds));
    Curve shape{{{0, 0}}};
    for (int swing = 1; swing < swings; ++swing) {
        // The peaks shrink evenly. Five swings with an `elasticity` of 1 go to 1, -0.8, 0.6 and
        // -0.4, and the fifth comes to rest at 0.
        const float strength = 1 - static_cast<float>(swing - 1) / swings;
        // Each swing takes longer than the one before.
        const float time = static_cast<float>(swing * (swing + 1)) / (swings * (swings + 1));
        // Odd swings go out along the punch, even ones back past the start. An `elasticity` of 0
        // makes the even ones stop at the start.
        shape.keys.push_back({time, swing % 2 == 1 ? strength : -strength * elasticity});
    }
    // Ending at 0 makes the added shares cancel out, so the node finishes where it would have been
    // without the punch.
    shape.keys.push_back({1, 0});
    // Linear, because the keys already hold the timing and another ease would distort it.
    return By(owner, node, property, punch, seconds, [shape](float t) { return shape.Evaluate(t); })
        .SetEase(Ease::Linear);
}

Tween Follow(LifeId owner, Node& node, Property<Node, Vec2> property, std::vector<Vec2> points, float seconds,
             PathShape shape) {
    // `mutable`, as the starting point is put into the closure's own copy of the points.
    return Start(owner, node.Life(), seconds, [=, &node]() mutable -> Apply {
        const Vec2 start = property.get(node);
        // This also guarantees the one point that `Path` needs. A start that is already there
        // isn't doubled: in a smooth path, the extra span between two equal points would make the
        // node back away from the next point before setting off.
        if (points.empty() || Distance(points.front(), start) > 1e-4f) points.insert(points.begin(), start);
        const Path path = shape == PathShape::Smooth ? Path::Smooth(points) : Path(points);
        return [=, &node](float t) { property.set(node, path.At(t)); };
    });
}

}  // namespace

// Writes both coordinates each time, so it doesn't combine with `MoveXTo` or `MoveYTo` on the same
// node as those two do with each other.
Tween Animator::MoveTo(Node& node, Vec2 position, float seconds) const {
    return To(owner_, node, kPosition, position, seconds);
}

Tween Animator::MoveXTo(Node& node, float x, float seconds) const { return To(owner_, node, kX, x, seconds); }

Tween Animator::MoveYTo(Node& node, float y, float seconds) const { return To(owner_, node, kY, y, seconds); }

Tween Animator::MoveBy(Node& node, Vec2 offset, float seconds) const {
    return By(owner_, node, kPosition, offset, seconds);
}

Tween Animator::MoveLocalTo(Node& node, Vec2 position, float seconds) const {
    return To(owner_, node, kLocalPosition, position, seconds);
}

Tween Animator::MoveWorldTo(Node& node, Vec2 position, float seconds) const {
    return To(owner_, node, kWorldPosition, position, seconds);
}

// The points are in world space and so is the start, which is read from the node when the tween
// begins.
Tween Animator::FollowWorldPath(Node& node, std::vector<Vec2> points, float seconds, PathShape shape) const {
    return Follow(owner_, node, kWorldPosition, std::move(points), seconds, shape);
}

Tween Animator::ScaleTo(Node& node, Vec2 scale, float seconds) const {
    return To(owner_, node, kScale, scale, seconds);
}

// The angle is treated as a plain number: from 350 to 10 turns back by 340 degrees, while from 350
// to 370 turns on by 20.
Tween Animator::RotateTo(Node& node, float degrees, float seconds) const {
    return To(owner_, node, kRotation, degrees, seconds);
}

Tween Animator::RotateBy(Node& node, float degrees, float seconds) const {
    return By(owner_, node, kRotation, degrees, seconds);
}

Tween Animator::ResizeTo(Node& node, Vec2 sizeDelta, float seconds) const {
    return To(owner_, node, kSize, sizeDelta, seconds);
}

Tween Animator::PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) const {
    return Punch(owner_, node, kPosition, punch, seconds, vibrato, elasticity);
}

// The punch is added to the scale, not multiplied. A punch of 0.2 on a scale of 1, over 0.5 s with
// the defaults, peaks at 1.2, 0.84, 1.12 and 0.92 before it returns to 1.
Tween Animator::PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) const {
    return Punch(owner_, node, kScale, punch, seconds, vibrato, elasticity);
}

Tween Animator::PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) const {
    return Punch(owner_, node, kRotation, degrees, seconds, vibrato, elasticity);
}

// The target is the graphic itself, so `KillTweens` finds this tween by the graphic and not by its
// node.
Tween Animator::FadeTo(Graphic& graphic, float alpha, float seconds) const {
    return To(owner_, graphic, kAlpha<Graphic>, alpha, seconds);
}

Tween Animator::FadeTo(CanvasGroup& group, float alpha, float seconds) const {
    return To(owner_, group, kAlpha<CanvasGroup>, alpha, seconds);
}

Tween Animator::ColorTo(Graphic& graphic, Color color, float seconds) const {
    return To(owner_, graphic, kColor, color, seconds);
}

Tween Animator::FillTo(Image& image, float amount, float seconds) const {
    return To(owner_, image, kFill, amount, seconds);
}

// Both ends are fixed by the caller, so nothing is read at the start. `show` is copied into the
// closure, and whatever it refers to has to live as long as the owner.
Tween Animator::Value(float from, float to, float seconds, std::function<void(float)> show) const {
    return Start(owner_, owner_, seconds, [=]() -> Apply { return [=](float t) { show(Lerp(from, to, t)); }; });
}

// Begins with a length of 0 and nothing of its own to apply; `Insert` and `AppendInterval` stretch
// it as steps come in.
Tween Animator::Sequence() const { return Start(owner_, owner_, 0, nullptr); }

}  // namespace lexmoor

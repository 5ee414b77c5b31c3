#pragma once

#include <functional>
#include <vector>

#include "engine/Node.h"

namespace lexmoor {

/// A curve from one world position to another, by the middle anchor that bends it.
struct Arc {
    Vec2 start;
    Vec2 middle;
    Vec2 end;

    /// The middle is halfway, raised by a share of the distance.
    static Arc Raised(Vec2 start, Vec2 end, float shareOfDistance);
    /// The middle lies 60% of the way to the midpoint from the lower left, or upper right, corner of the two.
    static Arc ByLowerLeft(Vec2 start, Vec2 end);
    static Arc ByUpperRight(Vec2 start, Vec2 end);

    std::vector<Vec2> Sample(int samplesPerSpan = 5) const;
};

/// An offset whose x and y are each drawn from a range.
Vec2 Scatter(float least, float most);

/// Moves a node from where it is through world positions, taking the same time for each step.
Tween MoveThrough(const Animator& animate, Node& node, std::vector<Vec2> points, float seconds);

/// The handful of coins that shows a reward on its way to the counter. It only shows: the caller pays.
struct CoinFlight {
    NodeTemplate coinTemplate;  ///< With an `Image` on its root.
    int count = 5;
    float seconds = 0.5f;
    float interval = 0.02f;
    /// Places and scales a new coin, and answers the way it flies from there.
    std::function<Arc(Node& coin)> aim;
    /// After each coin has landed, with its index.
    std::function<void(int)> onLanded;

    /// The coins are children of `parent` and their tweens belong to `owner`. Each fades in and out on its way, with
    /// a sound as it leaves and as it lands, and is destroyed after that.
    void Launch(Component& owner, Node& parent) const;
};

}  // namespace lexmoor

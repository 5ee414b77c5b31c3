#pragma once

#include <optional>

#include "engine/Node.h"

namespace lexmoor {

/// A touchable shape of the board. It hears the pointer whatever lies over it, so a listener that should yield to the
/// interface asks `PointerInput::IsOverUi`. A mask does hide it.
class Collider : public Component {
public:
    /// A circle about the middle of the node. Without one the shape is the node's rectangle.
    void SetRadius(float radius) { radius_ = radius; }

    bool Contains(Vec2 world) const {
        const Vec2 local = node().ToLocal(world);
        const Rect rect = node().LocalRect();
        return radius_ ? Distance(local, rect.Centre()) <= *radius_ : rect.Contains(local);
    }

    /// The pointer went down on it.
    Event<> onPress;
    /// The pointer, being down, moved into it or out of it.
    Event<> onEnter;
    Event<> onExit;
    /// The pointer that went down on it moved, or went up, wherever it is.
    Event<> onDrag;
    Event<> onRelease;

private:
    std::optional<float> radius_;
};

}  // namespace lexmoor

#pragma once

#include "engine/Node.h"

namespace lexmoor {

enum class Axis { Horizontal, Vertical };

/// Takes the touches on its node's rectangle, so that no area behind gets them. By itself it is a blocker with
/// events. A node has at most one, buttons and scroll views included.
class TouchArea : public Component {
public:
    /// Reaches beyond the rectangle on every side, for a control that is smaller than a finger.
    void SetPadding(float padding) { padding_ = padding; }
    bool Contains(Vec2 world) const { return node().LocalRect().Grown(padding_).Contains(node().ToLocal(world)); }

    Event<> onPointerDown;
    Event<> onPointerUp;
    /// Down and up on this area, with no drag taken in between.
    Event<> onClick;

    virtual void OnPointerDown() { onPointerDown(); }
    virtual void OnPointerUp() { onPointerUp(); }
    virtual void OnClick() { onClick(); }

    /// A drag, and the wheel, go to the nearest area that takes them, from the one under the pointer upwards.
    virtual bool TakesDrags(Axis /*axis*/) const { return false; }
    virtual void OnDragBegin() {}
    virtual void OnDrag(Vec2 /*worldDelta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(Vec2 /*notches*/) {}

private:
    float padding_ = 0;
};

}  // namespace lexmoor

#pragma once

#include "engine/ui/TouchArea.h"

namespace lexmoor {

/// Lets the player drag, fling and wheel a child node past its own rectangle, along one axis. Add a `Mask` beside it to
/// clip. Content that is smaller than the view rests where its pivot says.
class ScrollView : public TouchArea {
public:
    ScrollView(Node& content, Axis axis) : content_(&content), axis_(axis) {}

    Node& Content() const { return *content_; }
    /// Off, the content stops where the finger leaves it.
    void SetInertia(bool inertia) { inertia_ = inertia; }
    /// On, the content can be pulled past its ends and springs back.
    void SetElastic(bool elastic) { elastic_ = elastic; }
    bool IsDragging() const { return dragging_; }
    void StopMovement() { velocity_ = 0; }

    /// How far it has scrolled from the top or the left, in canvas units, and how far it can.
    float Offset() const;
    float MaxOffset() const;
    void SetOffset(float offset);
    /// 0 at the top or the left, 1 at the other end.
    float Fraction() const { return MaxOffset() > 0 ? Offset() / MaxOffset() : 0; }
    void SetFraction(float fraction) { SetOffset(fraction * MaxOffset()); }

    /// The content has moved, whoever moved it.
    Event<> onScroll;

    bool TakesDrags(Axis axis) const override { return axis == axis_; }
    void OnPointerDown() override;
    void OnDragBegin() override;
    void OnDrag(Vec2 worldDelta) override;
    void OnDragEnd() override { dragging_ = false; }
    void OnWheel(Vec2 notches) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;
    virtual void OnScrolled() { onScroll(); }

private:
    /// The component along the axis, counted the way the content moves as the offset grows.
    float Along(Vec2 vector) const { return axis_ == Axis::Vertical ? vector.y : -vector.x; }
    float Slack() const;
    float Overshoot() const;
    void MoveBy(float distance);
    void Coast(float seconds);
    void ReportMovement();

    Handle<Node> content_;
    Axis axis_;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    Vec2 reportedPosition_;
    bool inertia_ = true;
    bool elastic_ = true;
    bool dragging_ = false;
};

}  // namespace lexmoor

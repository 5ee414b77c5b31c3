#include "engine/ui/ScrollView.h"

#include "engine/Engine.h"

namespace lexmoor {
namespace {

constexpr float kFriction = 2.5f;        // Of a fling: its speed falls by a factor of e this often a second.
constexpr float kBraking = 30;           // The same, past an end.
constexpr float kSpring = 12;            // The same, of the distance past an end.
constexpr float kVelocityResponse = 20;  // How quickly the measured speed follows the finger.
constexpr float kRestingSpeed = 12;
constexpr float kRestingOvershoot = 0.5f;
constexpr float kPullResistance = 60;  // Past an end by this much, the content follows at half the finger's pace.
constexpr float kWheelStep = 160;

}  // namespace

/// How much longer the content is than the view; negative when it is shorter.
float ScrollView::Slack() const {
    const Vec2 slack = content_->Size() - node().Size();
    return axis_ == Axis::Vertical ? slack.y : slack.x;
}

float ScrollView::MaxOffset() const { return std::max(Slack(), 0.f); }

float ScrollView::Offset() const {
    const Vec2 contentCorner = content_->LocalPosition() + content_->LocalRect().At(anchor::kTopLeft);
    const float pivotFromStart = axis_ == Axis::Vertical ? 1 - content_->Pivot().y : content_->Pivot().x;
    return Along(contentCorner - node().LocalRect().At(anchor::kTopLeft)) - std::min(Slack(), 0.f) * pivotFromStart;
}

float ScrollView::Overshoot() const { return Offset() - std::clamp(Offset(), 0.f, MaxOffset()); }

void ScrollView::MoveBy(float distance) {
    content_->SetPosition(content_->Position() + (axis_ == Axis::Vertical ? Vec2{0, distance} : Vec2{-distance, 0}));
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    MoveBy(std::clamp(offset, 0.f, MaxOffset()) - Offset());
    ReportMovement();
}

void ScrollView::OnPointerDown() {
    StopMovement();
    TouchArea::OnPointerDown();
}

void ScrollView::OnDragBegin() {
    dragging_ = true;
    StopMovement();
}

void ScrollView::OnDrag(Vec2 worldDelta) {
    float distance = Along(node().LocalToWorld().Inverse().Vector(worldDelta));
    if (const float overshoot = Overshoot(); overshoot * distance > 0)
        distance /= 1 + std::abs(overshoot) / kPullResistance;
    MoveBy(distance);
    if (!elastic_) MoveBy(-Overshoot());
    draggedThisFrame_ += distance;
    ReportMovement();
}

void ScrollView::OnWheel(Vec2 notches) { SetOffset(Offset() + (notches.x - notches.y) * kWheelStep); }

void ScrollView::OnUpdate() {
    const float seconds = engine().Time().realDelta;
    const float dragged = std::exchange(draggedThisFrame_, 0.f);
    if (seconds > 0 && inertia_ && (dragging_ || dragged != 0)) {
        velocity_ = Lerp(dragged / seconds, velocity_, std::exp(-kVelocityResponse * seconds));
    }
    // Whoever tweens the content, to a page say, has it to itself.
    if (!dragging_ && (velocity_ != 0 || Overshoot() != 0) && !IsTweening(*content_)) Coast(seconds);
    ReportMovement();
}

void ScrollView::Coast(float seconds) {
    MoveBy(velocity_ * seconds);
    const float overshoot = Overshoot();
    velocity_ *= std::exp(-(overshoot == 0 ? kFriction : kBraking) * seconds);
    if (std::abs(velocity_) < kRestingSpeed) StopMovement();

    constexpr float kRounding = 0.01f;
    if (std::abs(overshoot) < kRounding) return;
    const bool snaps = !elastic_ || std::abs(overshoot) < kRestingOvershoot;
    MoveBy(-overshoot * (snaps ? 1 : 1 - std::exp(-kSpring * seconds)));
}

void ScrollView::ReportMovement() {
    if (std::exchange(reportedPosition_, content_->Position()) != content_->Position()) OnScrolled();
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

}  // namespace lexmoor

/*
 * Turns pointer pixels into presses, drags, crossings and clicks. A press picks a touch area and a
 * collider independently, and handles hold them, so one that is destroyed in mid-gesture drops
 * out. Moving far enough can pass the gesture from the pressed area to one that scrolls, which
 * rules out a click.
 */
#include "engine/PointerInput.h"

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/SceneWalk.h"
#include "engine/ui/TouchArea.h"

namespace lexmoor {
namespace {

/// How far the pointer moves before a press becomes a drag, in world units: about 20 canvas units.
constexpr float kDragThreshold = 0.1f;

template <class Shape>
Shape* ShapeAt(const ShownNode& shown, Vec2 world) {
    if (!shown.state.clip.Contains(world)) return nullptr;
    Shape* shape = shown.node->Get<Shape>();
    return shape && shape->IsRunning() && shape->Contains(world) ? shape : nullptr;
}

// Goes from the end because the scene is listed back to front. The touch flags of canvas and group
// are not asked here, and a touch area on top does not hide a collider.
Collider* ColliderAt(const std::vector<ShownNode>& scene, Vec2 world) {
    for (auto shown = scene.rbegin(); shown != scene.rend(); ++shown) {
        if (Collider* collider = ShapeAt<Collider>(*shown, world)) return collider;
    }
    return nullptr;
}

std::vector<ShownNode> CurrentScene() {
    engine().LayOut();
    return SceneWalk::BackToFront();
}

/// The nearest area from `first` upwards that scrolls the way the pointer mostly goes, else one that scrolls at all.
TouchArea* AreaThatDrags(TouchArea* first, Vec2 motion) {
    const Axis along = std::abs(motion.x) > std::abs(motion.y) ? Axis::Horizontal : Axis::Vertical;
    const Axis across = along == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
    // The whole chain is searched for one axis before the other: for a motion of (3, -1), an outer
    // area that scrolls sideways wins over an inner one that only scrolls vertically.
    for (const Axis axis : {along, across}) {
        for (Node* node = first ? &first->node() : nullptr; node; node = node->Parent()) {
            TouchArea* area = node->Get<TouchArea>();
            if (area && area->IsRunning() && area->TakesDrags(axis)) return area;
        }
    }
    return nullptr;
}

}  // namespace

TouchArea* PointerInput::AreaAt(const std::vector<ShownNode>& scene, Vec2 world) {
    for (auto shown = scene.rbegin(); shown != scene.rend(); ++shown) {
        if (!shown->state.canvasTakesTouches || !shown->state.groupTakesTouches) continue;
        if (TouchArea* area = ShapeAt<TouchArea>(*shown, world)) return area;
    }
    return nullptr;
}

bool PointerInput::IsOverUi() const { return AreaAt(CurrentScene(), position_) != nullptr; }

void PointerInput::Down(Vec2 pixel) {
    // Ends a press that is still open; without one it does nothing.
    Cancel();
    position_ = downPosition_ = engine().screen().ToWorld(pixel);
    isDown_ = wentDown_ = true;
    dragIsDecided_ = false;

    const std::vector<ShownNode> scene = CurrentScene();
    pressedArea_ = AreaAt(scene, position_);
    pressedCollider_ = hoveredCollider_ = ColliderAt(scene, position_);
    if (pressedCollider_) pressedCollider_->onPress();
    if (pressedArea_) pressedArea_->OnPointerDown();
    onDown();
}

void PointerInput::Move(Vec2 pixel) {
    const Vec2 previous = std::exchange(position_, engine().screen().ToWorld(pixel));
    if (!isDown_ || previous == position_) return;
    DragAreas(previous);
    CrossColliders();
    if (pressedCollider_) pressedCollider_->onDrag();
    onMove();
}

void PointerInput::DragAreas(Vec2 previous) {
    // Measured from where the press began, not per step. With steps of 0.04 the third brings the
    // distance to 0.12 and starts the drag, but `OnDrag` still gets only the last 0.04.
    if (!dragIsDecided_ && Distance(position_, downPosition_) > kDragThreshold) BeginDrag();
    if (draggedArea_ && draggedArea_->IsRunning()) draggedArea_->OnDrag(position_ - previous);
}

void PointerInput::BeginDrag() {
    // Set even when no area scrolls, so that the choice is made once per press.
    dragIsDecided_ = true;
    draggedArea_ = AreaThatDrags(pressedArea_, position_ - downPosition_);
    if (!draggedArea_) return;
    // A button in a list lets go when the list starts to move.
    std::exchange(pressedArea_, nullptr)->OnPointerUp();
    // Asked again because `OnPointerUp` may have destroyed the area.
    if (draggedArea_) draggedArea_->OnDragBegin();
}

void PointerInput::CrossColliders() {
    // A handle, since `onExit` of the collider left behind may destroy the one entered.
    const Handle<Collider> entered = ColliderAt(CurrentScene(), position_);
    if (entered.Get() == hoveredCollider_.Get()) return;
    if (Collider* left = std::exchange(hoveredCollider_, entered)) left->onExit();
    if (entered) entered->onEnter();
}

void PointerInput::Up(Vec2 pixel) {
    Move(pixel);
    Release(true);
}

void PointerInput::Cancel() { Release(false); }

void PointerInput::Release(bool mayClick) {
    // Cleared before any callback, so a `Cancel` from inside one returns here at once.
    if (!std::exchange(isDown_, false)) return;
    wentUp_ = true;
    hoveredCollider_ = nullptr;

    if (TouchArea* dragged = std::exchange(draggedArea_, nullptr)) dragged->OnDragEnd();
    if (const Handle<TouchArea> pressed = std::exchange(pressedArea_, nullptr)) {
        // Decided before `OnPointerUp`, which may move or hide the area, and `pressed` is tested
        // again afterwards in case it is gone.
        const bool isClick = mayClick && AreaAt(CurrentScene(), position_) == pressed;
        pressed->OnPointerUp();
        if (isClick && pressed) pressed->OnClick();
    }
    if (Collider* collider = std::exchange(pressedCollider_, nullptr)) collider->onRelease();
    onUp();
}

void PointerInput::Wheel(Vec2 pixel, Vec2 notches) {
    TouchArea* under = AreaAt(CurrentScene(), engine().screen().ToWorld(pixel));
    if (TouchArea* area = AreaThatDrags(under, notches)) area->OnWheel(notches);
}

}  // namespace lexmoor

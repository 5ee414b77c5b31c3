#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "platform/Geometry.h"

namespace lexmoor {

class Collider;
class TouchArea;
struct ShownNode;

/// The one finger. Every motion is delivered as it comes, between frames, to the topmost touch area and collider.
class PointerInput {
public:
    // From the platform, in screen pixels.
    void Down(Vec2 pixel);
    void Move(Vec2 pixel);
    void Up(Vec2 pixel);
    /// `notches.y` is positive away from the player.
    void Wheel(Vec2 pixel, Vec2 notches);
    /// Lifts the finger without a click.
    void Cancel();
    void EndFrame() { wentDown_ = wentUp_ = false; }

    bool IsDown() const { return isDown_; }
    /// Since the last frame.
    bool WentDown() const { return wentDown_; }
    bool WentUp() const { return wentUp_; }
    Vec2 WorldPosition() const { return position_; }
    /// A touch area lies under the pointer.
    bool IsOverUi() const;

    /// Raised after the areas and colliders have heard. Unlike polling, these miss nothing that happens within a frame.
    Event<> onDown;
    Event<> onMove;
    Event<> onUp;

    static TouchArea* AreaAt(const std::vector<ShownNode>& scene, Vec2 world);

private:
    void DragAreas(Vec2 previous);
    void BeginDrag();
    void CrossColliders();
    void Release(bool mayClick);

    Vec2 position_;
    Vec2 downPosition_;
    bool isDown_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    bool dragIsDecided_ = false;
    Handle<TouchArea> pressedArea_;
    Handle<TouchArea> draggedArea_;
    Handle<Collider> pressedCollider_;
    Handle<Collider> hoveredCollider_;
};

}  // namespace lexmoor

#pragma once

#include "data/Singletons.h"

namespace lexmoor {

enum class Mode;

/// Follows the finger on a play screen, and tells the event bus where it is and when it lifts.
class GestureController : public SingleInstance<GestureController> {
public:
    explicit GestureController(Mode mode) : mode_(mode) {}

    /// The finger's position is reported in this node's space.
    Handle<Node> targetRect;
    /// A finger is down on the board.
    bool Pressed = false;
    /// The finger is not followed.
    bool disableGesture = false;

    void DisableButtonFor(float seconds);
    void EnableButton() { disableGesture = false; }

private:
    void OnEnable() override;
    void OnDisable() override { Pressed = false; }
    void OnUpdate() override;
    void Press();
    void Release();

    Mode mode_;
};

}  // namespace lexmoor

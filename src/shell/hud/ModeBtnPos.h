#pragma once

#include "engine/Node.h"

namespace lexmoor {

/// Puts a toolbar button where the current mode has room for it, and gives it that place's way in and out.
class ModeBtnPos : public Component {
public:
    struct Place {
        Vec2 anchor;
        Vec2 position;
        /// They take the second place in the lists of the node's `UIViewAnimatableButton`.
        Handle<Node> enter;
        Handle<Node> leave;
    };

    Place underGrid;
    /// Connect and Cross.
    Place besideWheel;
    /// Link, which has no fan.
    Place underCards;

private:
    void OnWake() override;
    void OnModeChange();
};

}  // namespace lexmoor

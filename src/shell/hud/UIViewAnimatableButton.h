#pragma once

#include <vector>

#include "engine/Node.h"

namespace lexmoor {

/// A HUD button that comes and goes with the screens.
class UIViewAnimatableButton : public Component {
public:
    /// Nodes that play an animation when they are activated.
    std::vector<Handle<Node>> EnterAnimationControlObject;
    std::vector<Handle<Node>> EvacuateAnimationControlObject;

    bool didEnter() const { return didEnter_; }
    void Enter();
    void Evacuate();

private:
    bool didEnter_ = false;
};

}  // namespace lexmoor

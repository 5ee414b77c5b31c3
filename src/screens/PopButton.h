#pragma once

#include "engine/Node.h"

namespace lexmoor {

/// One of a group of buttons that pop in and out one after another.
class PopButton : public Component {
public:
    /// What the two animations scale.
    Handle<Node> face;
    /// Each plays its animation when it is activated.
    Handle<Node> appearAnimationObject;
    Handle<Node> disappearAnimationObject;

    /// It is out of sight until its turn.
    void AppearAfter(float delay);
    void DisappearAfter(float delay);
    /// Drops whatever it was waiting to do, and stands at full size.
    void Settle();

private:
    void Appear();
    void Disappear();
};

}  // namespace lexmoor

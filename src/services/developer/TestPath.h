#pragma once

#include "engine/Node.h"

namespace lexmoor {

/// Demonstrates a curved move.
class TestPath : public Component {
public:
    Handle<Node> moveObj;
    Handle<Node> endPoint;
    float duration = 1;
    /// The steps of the last move.
    int pathCount = 0;

    void Animate();
};

}  // namespace lexmoor

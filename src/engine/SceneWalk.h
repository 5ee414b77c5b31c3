#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace lexmoor {

class Node;

/// What a node inherits from its ancestors; see `Component::Affect`.
struct PaintState {
    Affine toWorld;
    Rect clip;  ///< In the world.
    float alpha = 1;
    int sortingOrder = 0;
    bool isMasked = false;
    bool canvasTakesTouches = true;
    bool groupTakesTouches = true;
    /// The node or one above it drifts (`Node::Drifts`).
    bool drifts = false;
};

struct ShownNode {
    Node* node;
    Rect rect;  ///< In its own space.
    PaintState state;
};

/// The one order that drawing and touching agree on.
class SceneWalk {
public:
    /// The nodes with components that can be seen: by sorting order, then in tree order. What is inactive, hidden,
    /// faded out or scaled to nothing is left out.
    static std::vector<ShownNode> BackToFront();

private:
    static void Visit(Node& node, const Rect& parentRect, PaintState state, std::vector<ShownNode>& shown);
};

}  // namespace lexmoor

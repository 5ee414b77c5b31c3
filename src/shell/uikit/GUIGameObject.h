#pragma once

#include "engine/Node.h"

namespace lexmoor {

class GUIGameObject {
public:
    static void SafeSetActive(Node& node, bool active) {
        if (node.IsActive() != active) node.SetActive(active);
    }

    /// They leave layouts and lists at once, though they are destroyed at the end of the frame.
    static void DestroyChildren(Node& node) {
        for (Node* child : node.Children()) {
            child->SetActive(false);
            child->Destroy();
        }
    }
};

}  // namespace lexmoor

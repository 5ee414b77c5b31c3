#pragma once

#include "engine/Node.h"

namespace lexmoor {

class GUIGameObject {
public:
    static void SafeSetActive(Node& node, bool active) {
        if (node.IsActive() != active) node.SetActive(active);
    }
};

}  // namespace lexmoor

#pragma once

#include "engine/Component.h"

namespace lexmoor {

/// Starts the primary analytics service as it wakes.
class FlurryHelper : public Component {
private:
    void OnWake() override;
};

}  // namespace lexmoor

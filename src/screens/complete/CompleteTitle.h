#pragma once

#include "engine/Component.h"

namespace lexmoor {

class Label;

/// The heading of the level-complete screen, written each time it is shown.
class CompleteTitle : public Component {
public:
    /// How the level ended.
    Handle<Label> headline;
    /// Which level it was.
    Handle<Label> caption;

private:
    void OnEnable() override;
};

}  // namespace lexmoor

#pragma once

#include "engine/Component.h"

namespace lexmoor {

class Label;

/// Tells how far the player got in a Scroll level that ran out of time.
class ScrollFailInfo : public Component {
public:
    Handle<Label> Target;
    Handle<Label> Matched;

private:
    void OnEnable() override;
};

}  // namespace lexmoor

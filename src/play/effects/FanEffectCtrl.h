#pragma once

#include "engine/Node.h"

namespace lexmoor {

class ParticleSystem;

/// The wind that blows across the board while the fan works.
class FanEffectCtrl : public Component {
public:
    /// A gust starts at its anchor and travels its own width to the right.
    NodeTemplate windTemplate;
    Handle<ParticleSystem> particle;

    void Play();
};

}  // namespace lexmoor

#pragma once

#include "engine/Node.h"

namespace lexmoor {

class Image;
class ParticleSystem;

/// The star that a daily challenge earns. It leaves the level-complete screen with the player and lands on the
/// calendar.
class CompleteStar : public Component {
public:
    /// Its home on the level-complete screen.
    Handle<Node> root;
    Handle<Node> rt;
    Handle<Image> image;
    Handle<ParticleSystem> particle;

    /// Brings it home, at scale 0.
    void Reset();
};

}  // namespace lexmoor

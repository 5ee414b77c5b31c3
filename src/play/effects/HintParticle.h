#pragma once

#include "engine/Node.h"
#include "platform/Text.h"

namespace lexmoor {

class ParticleSystem;

/// The glowing dot of one hint. It destroys itself a second after it bursts.
class HintParticle : public Component {
public:
    Handle<ParticleSystem> BlueBoom;
    Handle<Node> Dot;

    /// Flies to the word's first letter, bursts, and marks the word there unless it has been found or its chip has
    /// gone meanwhile.
    void Hint(Vec2 start, const Text& word);
    /// Only bursts.
    void Hint(Vec2 position);
    /// Bursts on the word's first letter, and marks it.
    void Hint(const Text& word);

private:
    void Burst();
};

}  // namespace lexmoor

#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "platform/Picture.h"
#include "platform/Random.h"

namespace lexmoor {

/// How particles are born and live. Lengths are canvas units, angles degrees, times seconds.
struct ParticleStyle {
    /// Each particle draws its own value.
    struct Range {
        float least = 0;
        float most = least;
    };

    PictureRef picture;
    std::vector<Color> colors{kWhite};
    bool additive = false;

    int burst = 0;       ///< Born at once on `Play`.
    float rate = 0;      ///< Born each second after that,
    float duration = 0;  ///< for this long, or for ever when 0.
    Vec2 area;           ///< The box round the pivot in which they are born.

    Range life{1};
    Range size{32};  ///< The width.
    Range speed;
    Range direction{0, 360};
    Range angle;
    Range spin;
    Vec2 gravity;
    float drag = 0;      ///< The speed falls by a factor of e this often a second.
    float endScale = 1;  ///< Of the size, at the end of a life.
    float fadeIn = 0;    ///< Shares of a life.
    float fadeOut = 0.4f;

    /// They stay where they were born when the node moves on, as a trail does.
    bool leftBehind = false;
    bool playOnEnable = true;
};

/// Emits particles from its node. Its own colour tints them all.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleStyle style);

    void Play();
    /// Stops emitting; the particles that are alive live on.
    void Stop() { emitting_ = false; }
    void Clear();
    /// For the particles born from now on.
    void LengthenLives(float seconds) { style_.life = {style_.life.least + seconds, style_.life.most + seconds}; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    void Paint(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size, angle, spin, life;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Emit(int count);
    void Age(float seconds);
    /// From the node's space into the one that the particles move in.
    Affine ToSimulation() const;
    float Draw(ParticleStyle::Range range) { return random_.Range(range.least, range.most); }

    ParticleStyle style_;
    std::vector<Particle> particles_;
    /// Its own generator, so that a change of decoration never changes the game's draws.
    Random random_;
    float playedFor_ = 0;
    float owed_ = 0;
    bool burstIsDue_ = false;
    bool emitting_ = false;
};

}  // namespace lexmoor

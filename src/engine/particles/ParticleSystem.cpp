/*
 * Moves and paints a set of particles that lives in one vector. Each update ages the living first,
 * then emits the newly due ones and asks for a redraw; painting maps the stored positions back
 * into the node's space. Birth and painting both rely on `ToSimulation` for the space the
 * positions are in. Stopping ends only the births, so updates go on until the last particle has
 * died.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/ResetEachRun.h"
#include "engine/ui/Painter.h"

namespace lexmoor {
namespace {

uint64_t systemsMade = 0;
const ResetEachRun reset{systemsMade};

}  // namespace

// The running count is the seed: 1 for the first system, 2 for the next, so systems made in the
// same order get the same seeds.
ParticleSystem::ParticleSystem(ParticleStyle style) : style_(std::move(style)), random_(++systemsMade) {}

void ParticleSystem::OnEnable() {
    if (style_.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    // `IsPlaying` turns false only with both: after `Stop` alone, living particles would still
    // count as playing.
    Stop();
    Clear();
}

// The burst waits for the update, by when whoever made or showed the node has also placed it.
void ParticleSystem::Play() {
    emitting_ = burstIsDue_ = true;
    playedFor_ = owed_ = 0;
}

void ParticleSystem::Clear() {
    particles_.clear();
    node().Redraw();
}

void ParticleSystem::OnUpdate() {
    if (!IsPlaying()) return;
    const float seconds = engine().Time().delta;
    // Taken before `Age`, because the frame in which the last particle dies still needs a redraw
    // to wipe it away.
    const bool wasShowing = !particles_.empty();
    Age(seconds);
    if (emitting_) {
        // The fraction is carried over. At a rate of 25 and frames of 0.016 s, 0.4 is owed each
        // frame: none is born in the first two, one in the third, and 0.2 stays owed.
        owed_ += style_.rate * seconds + (std::exchange(burstIsDue_, false) ? style_.burst : 0);
        const int count = static_cast<int>(owed_);
        owed_ -= count;
        Emit(count);
        playedFor_ += seconds;
        if (style_.rate == 0 || (style_.duration > 0 && playedFor_ >= style_.duration)) Stop();
    }
    if (!wasShowing && particles_.empty()) return;
    // What streams out for ever is ambient motion.
    const Engine::AmbientMotion ambient(style_.rate > 0 && style_.duration <= 0);
    node().Redraw();
}

Affine ParticleSystem::ToSimulation() const {
    return style_.leftBehind ? engine().Root().LocalToWorld().Inverse() * node().LocalToWorld() : Affine();
}

void ParticleSystem::Emit(int count) {
    if (count == 0) return;
    const Affine toSimulation = ToSimulation();
    for (int i = 0; i < count; ++i) {
        Particle& particle = particles_.emplace_back();
        particle.position.x = Draw({-0.5f, 0.5f});
        particle.position.y = Draw({-0.5f, 0.5f});
        particle.position = toSimulation.Point(particle.position * style_.area);
        // The speed starts along x and is then turned. Unlike the position it skips
        // `toSimulation`, so the direction counts in the axes of the simulation space.
        particle.velocity.x = Draw(style_.speed);
        particle.velocity = particle.velocity.Rotated(Draw(style_.direction));
        particle.color = style_.colors[random_.IndexIn(style_.colors)];
        particle.size = Draw(style_.size);
        particle.angle = Draw(style_.angle);
        particle.spin = Draw(style_.spin);
        particle.life = Draw(style_.life);
    }
}

void ParticleSystem::Age(float seconds) {
    // Exponential, so the loss doesn't depend on the frame rate: two steps of 0.01 s damp as much
    // as one of 0.02 s.
    const float damping = std::exp(-style_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * damping + style_.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Paint(Painter& painter) const {
    if (particles_.empty() || !style_.picture) return;
    const Affine toNode = ToSimulation().Inverse();
    const Vec2 natural = style_.picture->Size();
    const float density = painter.Density(style_.size.most / natural.x);
    const Color tint = GetColor();

    for (const Particle& particle : particles_) {
        const float lived = particle.life > 0 ? particle.age / particle.life : 1;
        // With a `fadeIn` of 0.2 and a `fadeOut` of 0.4, a particle is at half strength at 0.1 and
        // again at 0.8 of its life.
        const float fade = std::min({1.f, style_.fadeIn > 0 ? lived / style_.fadeIn : 1,
                                     style_.fadeOut > 0 ? (1 - lived) / style_.fadeOut : 1});
        const Color& own = particle.color;
        const Color color{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a * fade};
        const float scale = particle.size / natural.x * Lerp(1.f, style_.endScale, lived);
        painter.Quad({style_.picture, density, color, style_.additive},
                     toNode * Affine::From(particle.position, particle.angle, {scale, scale}),
                     Rect::Around({}, natural));
    }
}

}  // namespace lexmoor

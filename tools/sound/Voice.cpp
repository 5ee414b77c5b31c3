/*
 * Renders a note by adding its partials, frame by frame, to what the audio already holds, so notes
 * can overlap. A note with chorus is first split into two copies, tuned and panned apart. Each
 * partial then gets a fresh source, a sine or a band of noise, and one shared loop bends its pitch
 * and shapes its loudness.
 */
#include "sound/Voice.h"

#include <array>
#include <numbers>
#include <random>

namespace lexmoor::sound {
namespace {

using std::numbers::pi;

constexpr double kHighestCyclesPerFrame = 0.45;  // Beyond a half, a tone folds back down as a sour one.
// How far each chorus copy moves from the note's pan. A note at 0.5 gets copies at -0.2 and 1.2,
// and Panned pulls the latter back to 1.
constexpr double kChorusSpread = 0.7;
// A share of the partial's first level, 100 dB down. Once its decay gets this far, the rest is
// skipped.
constexpr double kInaudible = 1e-5;

class Sine {
public:
    double Next(double cyclesPerFrame) {
        const float value = std::sin(static_cast<float>(2 * pi * phase_));
        // Adding up the phase, instead of multiplying time by frequency, keeps the wave unbroken
        // while the pitch bends. One subtraction is enough to wrap it, as PlayPartial caps a step
        // at 0.45.
        phase_ += cyclesPerFrame;
        if (phase_ >= 1) phase_ -= 1;
        return value;
    }

private:
    double phase_ = 0;
};

/// White noise through two state-variable band-pass filters, which stay stable while their frequency moves. One alone
/// lets a hiss through.
class NoiseBand {
public:
    // The width must be above 0, since Next divides by its root.
    NoiseBand(double width, std::size_t seed) : width_(width), random_(seed + 1) {}

    double Next(double cyclesPerFrame) {
        // The tangent shoots up towards half a cycle per frame; the caller's cap of 0.45 keeps it
        // finite.
        const double tuning = std::tan(pi * cyclesPerFrame);
        double value = 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1;
        for (auto& [band, low] : stages_) {
            const double passed = (band + tuning * (value - low)) / (1 + tuning * (tuning + width_));
            band = 2 * passed - band;
            low += 2 * tuning * passed;
            value = width_ * passed;
        }
        // A narrow band keeps little of the noise's power: bring it back to about a sine wave's.
        return value / std::sqrt(width_ * cyclesPerFrame);
    }

private:
    double width_;
    std::mt19937 random_;
    std::array<std::pair<double, double>, 2> stages_{};
};

/// Equal power wherever the sound sits.
Frame Panned(double pan) {
    // Maps -1..1 to a quarter turn. The centre gives cos = sin = 0.707, whose squares add up to 1.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * pi / 4;
    return {std::cos(angle), std::sin(angle)};
}

template <class Source>
void PlayPartial(const Note& note, const Partial& partial, Source source, Audio& audio) {
    const Instrument& instrument = note.instrument;
    const double frameSeconds = 1.0 / audio.sampleRate;
    const double cyclesPerFrame = note.frequency * partial.ratio * frameSeconds;
    // A partial too high at its settled pitch is left out. One that only bends too high is held at
    // the limit in the loop.
    if (cyclesPerFrame > kHighestCyclesPerFrame) return;

    const std::size_t first = audio.FramesIn(note.start);
    const std::size_t end = std::min(first + audio.FramesIn(note.hold + instrument.release), audio.frames.size());
    const Frame place = Panned(note.pan) * (note.level * partial.level);
    const double decayPerFrame = partial.decay > 0 ? GainAfter(frameSeconds, partial.decay) : 1;
    double ringing = 1;
    for (std::size_t i = first; i < end && ringing > kInaudible; ++i, ringing *= decayPerFrame) {
        const double time = static_cast<double>(i - first) * frameSeconds;
        // The second argument falls from 1 when the note is let go to 0 when its release is over.
        const double envelope = Ease(time / instrument.attack) * Ease(1 - (time - note.hold) / instrument.release);
        // With a bend of 12 and a settle of 0.05, the note starts an octave up and is 12 / e = 4.4
        // semitones up after 0.05 seconds.
        const double bend =
            instrument.bend == 0 ? 1 : std::exp2(instrument.bend * std::exp(-time / instrument.settle) / 12);
        const double value = source.Next(std::min(cyclesPerFrame * bend, kHighestCyclesPerFrame));
        audio.frames[i] += place * (value * ringing * envelope);
    }
}

void PlayPartials(const Note& note, Audio& audio) {
    // Depends on the note alone, so every run gives the same noise. Each noisy partial takes the
    // next seed, or they would all follow one random sequence.
    std::size_t seed = audio.FramesIn(note.start) + static_cast<std::size_t>(note.frequency);
    for (const Partial& partial : note.instrument.partials) {
        if (partial.width > 0) {
            PlayPartial(note, partial, NoiseBand(partial.width, seed++), audio);
        } else {
            PlayPartial(note, partial, Sine(), audio);
        }
    }
}

}  // namespace

void PlayNote(const Note& note, Audio& audio) {
    if (note.instrument.chorus == 0) return PlayPartials(note, audio);

    for (const int side : {-1, 1}) {
        Note copy = note;
        // An octave has 1200 cents: a chorus of 10 tunes the copies to 0.9942 and 1.0058 of the
        // note.
        copy.frequency *= std::exp2(side * note.instrument.chorus / 1200);
        copy.pan += side * kChorusSpread;
        copy.level /= std::numbers::sqrt2;
        PlayPartials(copy, audio);
    }
}

}  // namespace lexmoor::sound

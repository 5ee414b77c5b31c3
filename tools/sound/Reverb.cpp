#include "sound/Reverb.h"

#include <array>
#include <numbers>

namespace lexmoor::sound {
namespace {

// No two lengths are in a simple ratio, so their echoes never pile up into a pitch.
constexpr std::array kDiffuserSeconds{0.0047, 0.0073, 0.0113, 0.0167};
constexpr std::array kEchoSeconds{0.0313, 0.0379, 0.0431, 0.0523, 0.0613, 0.0719, 0.0827, 0.0971};
constexpr double kDiffusion = 0.6;
constexpr double kDampingHertz = 3800;
constexpr double kBassCutHertz = 220;

using Echoes = std::array<double, kEchoSeconds.size()>;

class Delay {
public:
    explicit Delay(std::size_t frames) : samples_(frames) {}

    double Oldest() const { return samples_[next_]; }

    void Push(double sample) {
        samples_[next_] = sample;
        if (++next_ == samples_.size()) next_ = 0;
    }

private:
    std::vector<double> samples_;
    std::size_t next_ = 0;
};

/// The share of the way to its input that a one-pole low-pass filter moves each frame.
double LowPassStep(double hertz, const Audio& audio) {
    return 1 - std::exp(-2 * std::numbers::pi * hertz / audio.sampleRate);
}

/// Feeds every echo into every other and keeps their total energy (a Hadamard transform).
void Scatter(Echoes& echoes) {
    for (std::size_t bit = 1; bit < echoes.size(); bit *= 2) {
        for (std::size_t i = 0; i < echoes.size(); ++i) {
            if (i & bit) continue;
            const double a = echoes[i] / std::numbers::sqrt2;
            const double b = echoes[i | bit] / std::numbers::sqrt2;
            echoes[i] = a + b;
            echoes[i | bit] = a - b;
        }
    }
}

/// A feedback delay network behind a chain of all-pass filters.
class Reverberator {
public:
    Reverberator(double decay, const Audio& audio)
        : brightness_(LowPassStep(kDampingHertz, audio)), bassStep_(LowPassStep(kBassCutHertz, audio)) {
        for (const double seconds : kDiffuserSeconds) diffusers_.emplace_back(audio.FramesIn(seconds));
        for (const double seconds : kEchoSeconds) {
            paths_.push_back({Delay(audio.FramesIn(seconds)), GainAfter(seconds, decay)});
        }
    }

    Frame Next(Frame dry) {
        const double input = Diffuse(CutBass((dry.left + dry.right) / 2)) / std::sqrt(paths_.size());
        Echoes echoes;
        Frame wet;
        for (std::size_t i = 0; i < paths_.size(); ++i) {
            EchoPath& path = paths_[i];
            path.damped += brightness_ * (path.delay.Oldest() - path.damped);
            echoes[i] = path.damped * path.gain;
            (i % 2 == 0 ? wet.left : wet.right) += echoes[i];
        }
        Scatter(echoes);
        for (std::size_t i = 0; i < paths_.size(); ++i) paths_[i].delay.Push(echoes[i] + input);
        return wet;
    }

private:
    struct EchoPath {
        Delay delay;
        double gain;
        double damped = 0;
    };

    // A long low note that meets one of the room's resonances would boom.
    double CutBass(double sample) {
        for (double& bass : bass_) {
            bass += bassStep_ * (sample - bass);
            sample -= bass;
        }
        return sample;
    }

    double Diffuse(double sample) {
        for (Delay& diffuser : diffusers_) {
            const double stored = sample + kDiffusion * diffuser.Oldest();
            sample = diffuser.Oldest() - kDiffusion * stored;
            diffuser.Push(stored);
        }
        return sample;
    }

    double brightness_;
    double bassStep_;
    std::array<double, 2> bass_{};
    std::vector<Delay> diffusers_;
    std::vector<EchoPath> paths_;
};

}  // namespace

void AddReverb(Room room, Audio& audio) {
    Reverberator reverberator(room.decay, audio);
    for (Frame& frame : audio.frames) frame += reverberator.Next(frame) * room.level;
}

}  // namespace lexmoor::sound

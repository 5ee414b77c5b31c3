#pragma once

#include <cmath>
#include <cstdint>

namespace lexmoor::scenery {

/// A number in [0, 1) that depends on every bit of `key`.
inline double Scramble(uint64_t key) {
    key = (key + 1) * 0x9e3779b97f4a7c15;
    key = (key ^ (key >> 30)) * 0xbf58476d1ce4e5b9;
    key = (key ^ (key >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((key ^ (key >> 31)) >> 11) * 0x1p-53;
}

/// A smooth random curve between -1 and 1 that turns about once a unit.
struct Noise {
    uint64_t seed = 0;

    double operator()(double x) const {
        const double cell = std::floor(x), t = x - cell;
        const uint64_t key = seed + static_cast<uint64_t>(static_cast<int64_t>(cell));
        return std::lerp(Scramble(key), Scramble(key + 1), t * t * (3 - 2 * t)) * 2 - 1;
    }

    /// The curve with finer copies laid over it, each `roughness` times as tall as the one before.
    double Fractal(double x, double roughness) const {
        double sum = 0, weight = 1;
        for (int octave = 0; octave < 5; ++octave, weight *= roughness, x = x * 2.13 + 17.3) sum += weight * (*this)(x);
        return sum;
    }
};

/// A seeded generator. The standard distributions differ between libraries; this one does not.
class Chance {
public:
    explicit Chance(uint64_t seed) : state_(seed << 24) {}

    double operator()(double low = 0, double high = 1) { return std::lerp(low, high, Scramble(state_++)); }
    double Around(double reach) { return (*this)(-reach, reach); }
    Noise NewNoise() { return {static_cast<uint64_t>((*this)(0, 1e12))}; }

private:
    uint64_t state_;
};

}  // namespace lexmoor::scenery

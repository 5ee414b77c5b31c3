#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace lexmoor::sound {

/// One moment of stereo sound; full scale is -1 to 1.
struct Frame {
    double left = 0;
    double right = 0;

    double Magnitude() const { return std::max(std::abs(left), std::abs(right)); }
    Frame operator*(double gain) const { return {left * gain, right * gain}; }
    Frame& operator+=(Frame other) { return *this = {left + other.left, right + other.right}; }
};

struct Audio {
    int sampleRate = 0;
    std::vector<Frame> frames;

    std::size_t FramesIn(double seconds) const { return static_cast<std::size_t>(std::lround(seconds * sampleRate)); }
};

inline double GainOf(double decibels) { return std::pow(10.0, decibels / 20); }

/// What is left, after `seconds`, of a sound that takes `decay` seconds to fall by 60 dB.
inline double GainAfter(double seconds, double decay) { return GainOf(-60 * seconds / decay); }

/// Rises from 0 to 1 as `progress` does, with no corner at either end for the ear to catch.
inline double Ease(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

}  // namespace lexmoor::sound

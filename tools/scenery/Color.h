#pragma once

#include <cmath>

namespace lexmoor::scenery {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    Color Faded(double opacity) const { return {r, g, b, a * opacity}; }

    /// Shadows lean to blue, as they do under an open sky.
    Color Shaded(double amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount * 0.62), a}; }
};

constexpr Color kWhite{1, 1, 1};
constexpr Color kShadow{0.1, 0.08, 0.3};

inline Color Mix(Color from, Color to, double t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace lexmoor::scenery

#pragma once

#include <vector>

namespace lexmoor {

// clang-format off
/// Each family comes as in, out and in-out, in that order.
enum class Ease {
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Linear,
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// 0 at 0 and 1 at 1, exactly.
float Evaluate(Ease ease, float t);

/// A hand-shaped ease: a smooth line through keys, which are in order of time. With no keys it is linear.
struct Curve {
    struct Key {
        float time;
        float value;
        float slope = 0;
    };

    std::vector<Key> keys;

    float Evaluate(float time) const;
};

}  // namespace lexmoor

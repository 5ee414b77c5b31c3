/*
 * Maps the progress of a tween to its eased value, either by a named formula or by a curve through
 * keys. Only the "in" form of each family is written out; the out and in-out forms are mirrored
 * from it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

#include "platform/Geometry.h"

namespace lexmoor {
namespace {

// `Evaluate` splits the enum's numbers by this, so each family has to start at a multiple of
// three. `InOutCubic` is 8: form 2 of the family at 6, `InCubic`.
constexpr int kFormsPerFamily = 3;

/// Four parabolas, each a quarter as high as the next.
float BounceIn(float t) {
    // Runs from 2.75 down to 0 as `t` rises. Each arc reaches 0 at the square root of its height
    // either side of its middle, so the arcs meet at 1, 2 and 2.5.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.25f);
    if (x < 2.5f) return arc(2.25f, 0.0625f);
    return arc(2.625f, 0.015625f);
}

float EaseIn(Ease family, float t) {
    constexpr float kOvershoot = 1.70158f;  // Goes a tenth too far.
    switch (family) {
        case Ease::InSine: return 1 - std::cos(Radians(90 * t));
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos(Radians(360 * (t - 1) / 0.3f));
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::InBounce: return BounceIn(t);
        default: return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Some formulas miss the ends, such as `InExpo`, which gives 1/1024 at 0, and `InCirc` has no
    // root beyond 1.
    if (t <= 0 || t >= 1) return std::clamp(t, 0.f, 1.f);
    const int form = static_cast<int>(ease) % kFormsPerFamily;
    const Ease family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(family, t);
    if (form == 1) return 1 - EaseIn(family, 1 - t);
    // `InOutQuad` gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    // The first key later than `time`, so `span` is above 0 even when two keys share a time.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;

    const Key& from = *(to - 1);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    // Slopes are value per unit of time, hence the factor `span`. With both at 0 this term
    // vanishes and the line levels out at each key.
    const float bend = t * (1 - t) * span * ((1 - t) * from.slope - t * to->slope);
    return Lerp(from.value, to->value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace lexmoor

#pragma once

#include <cstdint>

namespace lexmoor {

/// Seconds since the engine began. The "real" ones leave the time scale out.
struct FrameTime {
    uint64_t frame = 0;
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;

    void Advance(float seconds) {
        ++frame;
        realDelta = seconds;
        delta = seconds * scale;
        realNow += realDelta;
        now += delta;
    }
};

/// Forgives the rounding of summed frame times, so that half a second is 30 frames and never 31.
constexpr bool HasReached(double time, double deadline) { return time >= deadline - 1e-5; }

}  // namespace lexmoor

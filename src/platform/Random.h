#pragma once

#include <cstdint>

namespace lexmoor {

/// A small generator (SplitMix64) that gives the same draws for a seed on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed) {}

    /// From `low` up to but not including `high`; `low` when that range is empty.
    int Range(int low, int high) {
        if (high <= low) return low;
        return static_cast<int>(low + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{high} - low)));
    }

    /// From `low` to `high`, both included.
    float Range(float low, float high) {
        constexpr uint64_t kSteps = (1 << 24) - 1;
        return low + (high - low) * (static_cast<float>(Next() & kSteps) / kSteps);
    }

    /// A position in a container that is not empty.
    int IndexIn(const auto& items) { return Range(0, static_cast<int>(items.size())); }

private:
    uint64_t Next() {
        uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    uint64_t state_;
};

}  // namespace lexmoor

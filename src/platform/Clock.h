#pragma once

#include <chrono>

namespace lexmoor {

/// A reading of the clock on the player's wall, with no time zone.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The calendar's time. Frame time is the engine's.
class Clock {
public:
    virtual ~Clock() = default;

    virtual LocalTime Now() const = 0;
};

}  // namespace lexmoor

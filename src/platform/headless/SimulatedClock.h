#pragma once

#include <optional>
#include <string_view>

#include "platform/Clock.h"

namespace lexmoor {

/// Reads "2026-03-14T09:00:00". Nothing unless it is such a text and such a moment exists.
std::optional<LocalTime> ParseLocalTime(std::string_view text);

/// A clock that moves only when told to.
class SimulatedClock : public Clock {
public:
    explicit SimulatedClock(LocalTime start) : start_(start) {}

    LocalTime Now() const override { return start_ + std::chrono::round<std::chrono::milliseconds>(elapsed_); }

    void Advance(std::chrono::duration<double> time) { elapsed_ += time; }
    void Set(LocalTime now) { *this = SimulatedClock(now); }

private:
    LocalTime start_;
    std::chrono::duration<double> elapsed_{};
};

}  // namespace lexmoor

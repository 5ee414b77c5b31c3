/*
 * Writes a local time in the form that `ParseLocalTime` reads.
 */
#pragma once

#include <string>

#include "platform/Clock.h"
#include "platform/Format.h"

namespace lexmoor {

/// "2026-03-14T09:00:00".
inline std::string TimeStamp(LocalTime time) {
    // Rounds down even before 1970, so the time of day is never negative.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    // Fractions are cut off: 09:00:00.999 gives 09:00:00.
    return Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace lexmoor

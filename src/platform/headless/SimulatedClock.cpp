/*
 * Turns a fixed form of text into a local time, refusing what does not fit.
 */
#include "platform/headless/SimulatedClock.h"

#include <cstdio>
#include <string>

namespace lexmoor {

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
    using namespace std::chrono;
    unsigned y, m, d, hour, minute, second;
    char more;
    // The closing `%c` matches only if text follows the seconds, which makes the count 7 and
    // refuses it.
    if (std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%c", &y, &m, &d, &hour, &minute, &second,
                    &more) != 6) {
        return std::nullopt;
    }
    const year_month_day date{year(y), month(m), day(d)};
    // `ok` refuses days such as February 30.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace lexmoor

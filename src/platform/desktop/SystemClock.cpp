/*
 * Reads the system clock and shifts it to local time, in whole milliseconds.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace lexmoor {

LocalTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t time = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    // The offset includes summer time: at UTC+2 it adds 7200 seconds.
    return LocalTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

}  // namespace lexmoor

/*
 * Stores local times in the preferences as 12-hour text, to the whole second, and reads them back
 * strictly, so text that does not parse yields the caller's default.
 */
#include "shell/uikit/GUIPlayerPrefs.h"

#include <cstdio>

#include "platform/Format.h"

namespace lexmoor {

using namespace std::chrono;

std::string FormatDateTime(LocalTime time) {
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    // 14:05:09 on 3 July 2031 becomes "7/3/2031 2:05:09 PM".
    return Format("{0}/{1}/{2:D4} {3}:{4:D2}:{5:D2} {6}", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()), make12(clock.hours()).count(),
                  clock.minutes().count(), clock.seconds().count(), is_pm(clock.hours()) ? "PM" : "AM");
}

std::optional<LocalTime> ParseDateTime(std::string_view text) {
    unsigned monthNumber = 0, dayNumber = 0, yearNumber = 0, hour = 0, minute = 0, second = 0;
    char half = 0;
    int length = 0;
    std::sscanf(std::string(text).c_str(), "%2u/%2u/%4u %2u:%2u:%2u %cM%n", &monthNumber, &dayNumber, &yearNumber,
                &hour, &minute, &second, &half, &length);
    // %n is reached only after the final M has matched, so a partial match leaves length at 0, and
    // trailing text makes it differ from the size. Empty text passes the length test but fails on
    // half.
    if (length != std::ssize(text) || (half != 'A' && half != 'P')) return std::nullopt;

    const year_month_day date{year(static_cast<int>(yearNumber)), month(monthNumber), day(dayNumber)};
    if (!date.ok() || hour < 1 || hour > 12 || minute > 59 || second > 59) return std::nullopt;
    // make24 turns 12 AM into 0 and 12 PM into 12; it needs an hour from 1 to 12, which the line
    // above ensures.
    return local_days(date) + make24(hours(hour), half == 'P') + minutes(minute) + seconds(second);
}

void GUIPlayerPrefs::SetDate(std::string_view key, LocalTime value) { SetString(key, FormatDateTime(value)); }

LocalTime GUIPlayerPrefs::GetDate(std::string_view key, LocalTime defaultValue) {
    return ParseDateTime(GetString(key, "")).value_or(defaultValue);
}

}  // namespace lexmoor

/*
 * Compares today's local date with the stored one as it wakes, then stores today.
 */
#include "shell/uikit/GUIDateTime.h"

#include "platform/Clock.h"

namespace lexmoor {

void GUIDateTime::OnWake() {
    BecomeInstance();
    // Needs BecomeInstance first, because it writes the flag through Instance().
    UpdateIsNewDay();
}

void GUIDateTime::UpdateIsNewDay() {
    using namespace std::chrono;
    const year_month_day date(floor<days>(platform().clock->Now()));
    const std::string today = Format("{0}{1}{2}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                     static_cast<unsigned>(date.day()));
    Instance()->isNewDay = prefs().GetString(key_daily_bonus_collect_time) != today;
    prefs().SetString(key_daily_bonus_collect_time, today);
}

}  // namespace lexmoor

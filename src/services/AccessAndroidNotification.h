#pragma once

#include "data/Singletons.h"
#include "platform/Clock.h"

namespace lexmoor {

/// How long from `now` until the reminder: the next 20:00, and `afterDay - 1` days more. Below 1 counts as 1.
std::chrono::milliseconds ReminderDelay(LocalTime now, int afterDay);

/// The one reminder that the daily gift is waiting.
class AccessAndroidNotification : public Singleton<AccessAndroidNotification> {
public:
    /// Schedules it in place of the last one, unless the player has switched reminders off.
    void UpdateTasks();
    /// Drops what is scheduled, then clears what is on show.
    void CancelNotification();
};

struct NotificationAndroid {
    /// Clears the game's notifications that are on show.
    static void CancelAll();
};

}  // namespace lexmoor

/*
 * Keeps one daily-gift reminder scheduled by storing its id in the preferences and cancelling that
 * id before scheduling the next. ReminderDelay works out the time from its arguments alone. On a
 * platform without notifications nothing is scheduled.
 */
#include "services/AccessAndroidNotification.h"

#include "data/GameConfig.h"
#include "data/GameSetting.h"
#include "data/LanguageService.h"
#include "platform/Notifications.h"

namespace lexmoor {
namespace {

constexpr const char* kScheduledIdKey = "key_invite_notification_id";
constexpr std::chrono::hours kReminderHour{20};

Notification Reminder() {
    const Text text =
        LanguageService::GetStringByKey("NotificationContent1", u"It's official! Your daily gift has arrived!");
    return {.title = "Lexmoor", .text = ToUtf8(text), .accent = {0, 0.6f, 1}, .smallIcon = "message"};
}

}  // namespace

std::chrono::milliseconds ReminderDelay(LocalTime now, int afterDay) {
    using std::chrono::days;
    // At 21:30 with afterDay 3, today's 20:00 has passed, so the target is tomorrow's, 22.5 hours
    // away; two more days make 70.5 hours. Exactly 20:00 counts as passed, so the delay is never
    // zero.
    LocalTime target = std::chrono::floor<days>(now) + kReminderHour;
    if (target <= now) target += days(1);
    return target - now + days(std::max(afterDay, 1) - 1);
}

void AccessAndroidNotification::UpdateTasks() {
    Notifications* notifications = platform().notifications;
    if (!notifications || !GameSetting::NotificaitonOn()) return;
    if (const int last = prefs().GetInt(kScheduledIdKey, -1); last > 0) notifications->Cancel(last);

    const std::vector<NotificationItem>& items = GameConfig::config.notification;
    // Only the first configured entry matters. An empty list means the next 20:00.
    const auto delay = ReminderDelay(platform().clock->Now(), items.empty() ? 1 : items.front().after_day);
    prefs().SetInt(kScheduledIdKey, notifications->Schedule(delay, Reminder()));
}

void AccessAndroidNotification::CancelNotification() {
    if (Notifications* notifications = platform().notifications) notifications->CancelAllScheduled();
    NotificationAndroid::CancelAll();
}

void NotificationAndroid::CancelAll() {
    if (!platform().notifications) return LogInfo("notifyManager not get");
    platform().notifications->ClearShown();
}

}  // namespace lexmoor

/*
 * Keeps notifications by id until `ShowDue` finds their time has come, then shows and forgets
 * them. Nothing here runs on a timer, so a notification appears at the first `ShowDue` after its
 * due time.
 */
#include "platform/standin/DesktopNotifications.h"

#include "platform/Journal.h"
#include "platform/standin/Launcher.h"
#include "platform/standin/TimeStamp.h"

namespace lexmoor {

int DesktopNotifications::Schedule(std::chrono::milliseconds delay, Notification notification) {
    // `notification` is moved from here on, so the journal reads the stored entry. Ids start at 1
    // and are not reused.
    const Scheduled& scheduled = scheduled_[++lastId_] = {clock_.Now() + delay, std::move(notification)};
    if (journal_) Record("scheduled", scheduled);
    return lastId_;
}

void DesktopNotifications::ShowDue() {
    // Goes by id, so several that are due together appear in the order they were scheduled.
    std::erase_if(scheduled_, [this, now = clock_.Now()](const auto& entry) {
        const bool isDue = entry.second.due <= now;
        if (isDue) Show(entry.second);
        return isDue;
    });
}

void DesktopNotifications::Show(const Scheduled& scheduled) {
    if (journal_) return Record("shown", scheduled);
    const Notification& notice = scheduled.notification;
    // The "--" keeps a title that starts with a dash from being read as an option.
    launcher_.Start({"notify-send", "--app-name", notice.title, "--icon", "lexmoor", "--", notice.title, notice.text});
}

void DesktopNotifications::Record(const char* event, const Scheduled& scheduled) {
    journal_->outside.push_back({"reminder",
                                 {{"event", event},
                                  {"due", TimeStamp(scheduled.due)},
                                  {"title", scheduled.notification.title},
                                  {"text", scheduled.notification.text}}});
}

}  // namespace lexmoor

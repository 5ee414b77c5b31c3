#pragma once

#include <map>

#include "platform/Clock.h"
#include "platform/Notifications.h"

namespace lexmoor {

struct Journal;
class Launcher;

/// Shows notifications through `notify-send`, or writes them to a journal. They last as long as the game runs.
class DesktopNotifications : public Notifications {
public:
    DesktopNotifications(const Clock& clock, Launcher& launcher, Journal* journal)
        : clock_(clock), launcher_(launcher), journal_(journal) {}

    int Schedule(std::chrono::milliseconds delay, Notification notification) override;
    void Cancel(int id) override { scheduled_.erase(id); }
    void CancelAllScheduled() override { scheduled_.clear(); }
    /// The desktop takes them down by itself.
    void ClearShown() override {}

    /// To be called now and then while the game is minimised.
    void ShowDue();

private:
    struct Scheduled {
        LocalTime due;
        Notification notification;
    };

    void Show(const Scheduled& scheduled);
    void Record(const char* event, const Scheduled& scheduled);

    const Clock& clock_;
    Launcher& launcher_;
    Journal* journal_;
    std::map<int, Scheduled> scheduled_;
    int lastId_ = 0;
};

}  // namespace lexmoor

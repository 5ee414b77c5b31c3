#include "data/GameSetting.h"
#include "services/AccessAndroidNotification.h"
#include "services/StandInTest.h"

namespace lexmoor {
namespace {

using namespace std::chrono_literals;

// The day count includes today: from 10:00, 3 means two days and ten hours, or 58 hours. Zero and
// negative counts act like 1. At exactly 20:00 today's chance is gone, so the delay is a full 24
// hours.
TEST(ReminderDelay, EndsAtEightInTheEvening) {
    const struct {
        const char* now;
        int afterDay;
        std::chrono::minutes delay;
    } cases[] = {{"19:59", 1, 1min}, {"20:00", 1, 24h}, {"23:30", 1, 20h + 30min},
                 {"10:00", 3, 58h},  {"10:00", 0, 10h}, {"10:00", -4, 10h}};
    for (const auto& [now, afterDay, delay] : cases) {
        EXPECT_EQ(ReminderDelay(*ParseLocalTime(Format("2026-12-31T{0}:00", now)), afterDay), delay) << now;
    }
}

class Reminder : public StandInTest {
public:
    /// How many appear when the game stays minimised for two days.
    long ShownInTwoDays() {
        clock.Advance(48h);
        standIns.Poll(true);
        // Emptying the journal here makes each count cover its own two days.
        return std::ranges::count_if(std::exchange(journal.outside, {}),
                                     [](const auto& entry) { return entry.details.at("event") == "shown"; });
    }

    AccessAndroidNotification& reminder = *AccessAndroidNotification::Instance();
};

TEST_F(Reminder, AppearsOnceWhenDueUnlessCancelledOrSwitchedOff) {
    reminder.UpdateTasks();
    // A second update must not lead to a second reminder; the count below stays at 1.
    reminder.UpdateTasks();
    standIns.Poll(true);
    EXPECT_EQ(journal.outside.back().details,
              (Journal::Details{{"event", "scheduled"},
                                {"due", "2026-03-14T20:00:00"},
                                {"title", "Lexmoor"},
                                {"text", "It's official! Your daily gift has arrived!"}}));
    EXPECT_EQ(ShownInTwoDays(), 1);
    EXPECT_EQ(ShownInTwoDays(), 0);

    reminder.UpdateTasks();
    reminder.CancelNotification();
    EXPECT_EQ(ShownInTwoDays(), 0);

    GameSetting::SetNotificaitonOn(false);
    reminder.UpdateTasks();
    EXPECT_EQ(ShownInTwoDays(), 0);
}

}  // namespace
}  // namespace lexmoor

/*
 * Saves the start of a countdown as text and works out the time left from the clock at every tick,
 * so late or skipped ticks cause no drift. GetSetGo has to come first, since it sets the start
 * that the other calls count from.
 */
#include "shell/uikit/GUICountDown.h"

#include <charconv>

#include "engine/Node.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace lexmoor {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

/// Since the first midnight of the year 1, by the wall clock.
int64_t NowInTicks() {
    using namespace std::chrono;
    using Ticks = duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    return Ticks(platform().clock->Now() - local_days(year(1) / January / 1)).count();
}

int64_t SecondsSince(int64_t ticks) { return (NowInTicks() - ticks) / kTicksPerSecond; }

std::optional<int64_t> SavedStart(std::string_view key) {
    const std::string text = prefs().GetString(key);
    const char* end = text.data() + text.size();
    int64_t ticks = -1;
    // The whole text must be a number. Empty or overflowing text leaves ticks at -1 and is refused
    // by the second test.
    if (std::from_chars(text.data(), end, ticks).ptr != end || ticks < 0) return std::nullopt;
    return ticks;
}

}  // namespace

void GUICountDown::GetSetGo(std::string_view key, int seconds) {
    lastCountTime_ = SavedStart(key).value_or(NowInTicks());
    prefs().SetString(key, std::to_string(lastCountTime_));
    SetTimeToGo(seconds);
}

void GUICountDown::SetTimeToGo(int seconds) {
    time_ = seconds;
    StartCountDown();
}

void GUICountDown::StartCountDown() {
    // Keeps a restart from leaving two repeating calls running.
    CancelCall("countDown");
    CallRepeating("countDown", 0.1f, 1, &GUICountDown::countDown);
}

std::optional<int64_t> GUICountDown::SecondsSinceStart(std::string_view key) {
    const std::optional<int64_t> start = SavedStart(key);
    return start ? std::optional(SecondsSince(*start)) : std::nullopt;
}

void GUICountDown::countDown() {
    // An inactive node reports nothing, but its time runs on, and the finish comes at a tick after
    // it is active again.
    if (!node().IsActiveInTree()) return;
    const int64_t remaining = time_ - SecondsSince(lastCountTime_);
    // With 90 seconds to go and 25 gone, 65 remain, reported as 1 and 5. Zero is still reported;
    // the finish follows once the remainder is negative.
    if (remaining >= 0) return UpdateAction(remaining % 3600 / 60, remaining % 60);
    // Cancelled before the event, so a listener may start a new count that survives.
    CancelCall("countDown");
    FinishCountDownAction();
}

}  // namespace lexmoor

/*
 * Keeps at most one driver running, and carries the time and the logged errors over from each run
 * to the next.
 */
#include "drive/Session.h"

#include "platform/Platform.h"
#include "platform/headless/SimulatedClock.h"

namespace lexmoor {

Session::Session(std::string dataFolder) {
    options.dataFolder = std::move(dataFolder);
    options.now = ParseLocalTime("2026-03-14T09:00:00");
}

Driver& Session::game() {
    if (driver_) return *driver_;
    const auto keepErrors = [this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
    };
    driver_.emplace(options, keepErrors, entry);
    startedAt_ = options.now;
    // The next start must not write these over what the game has stored since.
    options.prefs.clear();
    return *driver_;
}

void Session::Quit() {
    // An unchanged options.now means that nobody chose another time, so the clock is read before
    // the driver goes.
    if (driver_ && options.now == startedAt_) options.now = platform().clock->Now();
    driver_.reset();
}

Driver& Session::Restart(std::chrono::seconds later) {
    Quit();
    if (options.now) *options.now += later;
    return game();
}

}  // namespace lexmoor

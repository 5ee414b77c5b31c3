#pragma once

#include "drive/Driver.h"

namespace lexmoor {

/// One player's runs of the game on one data folder. It starts at 9:00 on 14 March 2026 unless `options` say otherwise.
class Session {
public:
    explicit Session(std::string dataFolder);

    /// The running game. It is started, with the options as they are now, when there is none.
    Driver& game();
    /// The next run goes on from the time at which this one ends, unless `options.now` was changed meanwhile.
    void Quit();
    /// Quits, lets some time pass and starts again. The options' preferences are not written a second time.
    Driver& Restart(std::chrono::seconds later = {});

    /// Of all the runs so far.
    const std::vector<std::string>& LoggedErrors() const { return errors_; }

    Options options;
    /// Stands in for the game when it is set.
    std::function<void(Engine&)> entry;

private:
    std::vector<std::string> errors_;
    std::optional<LocalTime> startedAt_;
    std::optional<Driver> driver_;
};

}  // namespace lexmoor

#pragma once

#include <memory>

#include "app/Application.h"
#include "app/Options.h"

namespace lexmoor {

/// The game in a window, on the system's clock and with the machine's sound. Throws std::runtime_error when it cannot
/// start.
class WindowedGame {
public:
    WindowedGame(const Options& options, const GameEntry& start);
    ~WindowedGame();

    Application& application();

    /// One pass of the loop: the window's events, the services, a step, and a drawing when something changed. None of
    /// the last two while minimised. False once the game has asked to quit.
    bool Turn();
    /// To the end of the frame that the last turn began, or while minimised until an event may have come.
    void Rest();
    /// Whether the last turn drew.
    bool Drew() const { return drew_; }

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    bool drew_ = false;
    bool drawnBefore_ = false;
    bool startingLeft_ = true;
};

/// Plays in a window until it is closed or the game asks to quit.
void PlayInWindow(const Options& options, const GameEntry& start);

}  // namespace lexmoor

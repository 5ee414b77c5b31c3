#pragma once

#include <array>

#include "data/Mode.h"
#include "engine/Event.h"

namespace lexmoor {

/// What a play screen tells its board, lines, word panel and view. Each screen has its own set, so a listener hears one
/// screen only.
struct PlayEvents {
    /// Raised as the fade begins. Listeners that attach on waking run before those that attach on starting.
    Event<> onViewWillAppear;
    Event<> onViewWillDisAppear;
    Event<> handleShuffleEvent;
    Event<> handleHintEvent;
    Event<> handleFanEvent;

    /// Daily is played on Normal's screen.
    static PlayEvents& Of(Mode mode) {
        static std::array<PlayEvents, kAllModes.size() - 1> screens;
        return screens.at(static_cast<size_t>(mode == Mode::Daily ? Mode::Normal : mode));
    }
};

}  // namespace lexmoor

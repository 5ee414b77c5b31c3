#pragma once

#include <array>

#include "data/Mode.h"

namespace lexmoor {

/// What the level-complete screen offers as the way on.
enum class Offer { Daily, Retry, Collect, Next };

/// How a level ended, which decides all that the level-complete screen shows and pays.
struct LevelOutcome {
    /// The modes that have a title of their own, by its index. All others share the first.
    static constexpr std::array kTitledModes{Mode::Normal, Mode::Bible,  Mode::Twist, Mode::Connect,
                                             Mode::Cross,  Mode::Scroll, Mode::Link};

    Mode mode = Mode::Normal;
    int order = 0;
    /// It was the newest unlocked level, not one played again.
    bool isNew = false;
    bool isLastOfSeries = false;
    /// A Scroll level ran out of time. The other fields then describe that level, not the last one won.
    bool timedOut = false;

    /// Of the level that has just ended. Take it before moving on to the next.
    static LevelOutcome OfLastLevel();

    bool IsDaily() const { return mode == Mode::Daily; }
    /// It gets the full reveal, and its bonus words are paid for.
    bool IsFirstPlay() const { return isNew || IsDaily(); }
    /// Found-word lines fly to the sun, and the title waits for them.
    bool HasLinesInFlight() const;
    int TitleIndex() const;
    Offer WayOn() const;
};

}  // namespace lexmoor

#pragma once

#include "data/LanguageType.h"
#include "screens/home/Entrances.h"
#include "support/JourneyPlay.h"

// How a player reaches and wins a level of each mode that can be played. The proofs run over this table, so a mode
// that becomes playable joins them all with one line in JourneyModes.cpp.

namespace lexmoor {

struct PlayableMode {
    Mode mode;
    /// From anywhere once `ReachHome` has run: until that level can be played.
    std::function<void(Driver&, int level)> open;
    /// Finds one word.
    WordFinder find;
    /// From the level-complete screen: on to the screen that follows.
    std::function<void(Driver&)> leave;
    /// The levels that the game ships for the current language, by the numbers that `open` takes. The game runs.
    std::function<std::vector<int>()> levels;
    /// The home screen's way in, for a mode that only some players are offered.
    std::optional<entrance::Slot> entrance;
};

/// Until a level's words and letters are on show and have come to rest, and any dialog over them is closed.
void WaitForBoard(Driver& game);

/// Whether a logged error is a board's report of a word it found no room for, which leaves that word out of the level
/// and is no fault: the straight boards' text, or a Twist board's bare word, which is one of its levels' words.
bool IsWordLeftOut(std::string_view error);

const std::vector<PlayableMode>& PlayableModes();
const PlayableMode& PlayableModeOf(Mode mode);
/// Whether the home screen offers the mode to some player of that language, in any theme and test group.
bool IsOffered(const PlayableMode& mode, LanguageType language);

}  // namespace lexmoor

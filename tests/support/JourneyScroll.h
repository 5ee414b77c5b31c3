#pragma once

#include "board/Point.h"
#include "drive/Driver.h"

// Playing the Scroll board, whose cells can only be touched while they are in its window.

namespace lexmoor {

/// Where the board placed the word's letters, in their order; none for a word that it did not place.
std::vector<Point> PlaceOf(TextView word);
/// Every one of those cells is in the window.
bool IsInView(const Look& look, const std::vector<Point>& points);
/// Waits, at most for one run of the clock, until the word's cells are in the window, and swipes them.
void SwipeWhenInView(Driver& game, TextView word);
/// As a player finds them: of the open words in the window, or the first to come into it, the one that will leave it
/// first; one word a call, while any is open. It serves `WinLevel` as a finder.
void FindWhatIsInView(Driver& game, TextView word);

}  // namespace lexmoor

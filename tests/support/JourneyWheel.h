#pragma once

#include "drive/Driver.h"

// Playing a wheel by what a look shows of it.

namespace lexmoor {

/// The centres of wheel letters that spell the word, each used once. Throws when the wheel has not got them.
std::vector<Vec2> WheelSwipeFor(const Look& look, TextView word);
/// Swipes the word, unless crossings have already found it. It serves `WinLevel` as a finder.
void FindOnWheel(Driver& game, TextView word);

}  // namespace lexmoor

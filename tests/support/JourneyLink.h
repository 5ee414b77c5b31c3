#pragma once

#include "drive/Driver.h"

// Playing Link by what a look shows of its cards.

namespace lexmoor {

/// The card with that word. Throws when there is none.
const Look::Card& CardOf(const Look& look, TextView word);
/// Presses one card, drags to the other and lets go there.
void DragCard(Driver& game, TextView from, TextView to);
/// Joins a left word to its partner. It serves `WinLevel` as a finder.
void PairCards(Driver& game, TextView leftWord);

}  // namespace lexmoor

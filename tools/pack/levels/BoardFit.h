#pragma once

#include "pack/core/Words.h"

namespace lexmoor::pack {

std::size_t CountLetters(const Words& words);

/// Whether `word` can join the others on one letter grid: it is new, and neither holds nor lies inside any of them.
bool CanShareGrid(const Words& others, const Word& word);

/// The game places words one by one, never backs up, and leaves out a word that finds no place. True if the words leave
/// the board roomy, and several trials of the game's own placer left none out.
bool LeavesRoomOnBoard(Words words);

/// The same for twelve words inside a daily mask, written as the game stores it.
bool LeavesRoomForTwelveWords(std::string_view mask);

}  // namespace lexmoor::pack

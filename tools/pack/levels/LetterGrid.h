#pragma once

#include <optional>

#include "board/layout/BlockedWords.h"
#include "pack/core/Dice.h"
#include "pack/core/Words.h"

namespace lexmoor::pack {

/// The rows of a Puzzle level's grid.
using LetterGrid = Words;

struct GridOrder {
    /// Each lies on exactly one straight line.
    Words answers;
    /// Words shown beside the grid, which must not be in it.
    Words absent;
    /// How many directions words may run in: right and down first, then the forward diagonals, then backwards too.
    int directions;
};

/// A grid of 4 to 12 a side, with no more rows than columns, as small as the answers allow, that spells no blocked
/// word in any of the eight directions outside its answers: a filler that would is drawn again. Nothing when the order
/// cannot be met.
std::optional<LetterGrid> MakeLetterGrid(const GridOrder& order, const BlockedWords& blocked, Dice& dice);

/// The first blocked word that the grid spells outside the answers, if any. An answer is where the game finds it.
std::optional<Word> SpelledBlockedWord(const LetterGrid& grid, const Words& answers, const BlockedWords& blocked);

/// On how many straight lines the word can be read. A palindrome's line counts once.
int CountOccurrences(const LetterGrid& grid, const Word& word);

}  // namespace lexmoor::pack

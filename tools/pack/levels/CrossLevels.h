#pragma once

#include "board/layout/BlockedWords.h"
#include "pack/levels/Crossword.h"
#include "pack/levels/Wheels.h"

namespace lexmoor::pack {

struct CrossLevel {
    Word letters;
    Crossword grid;
    /// The one answer that touches no other; empty when all are connected.
    Word star;
};

/// The fullest and most compact of several crosswords of the wheel's words that reads no blocked word on any straight
/// line (a diagonal, across its answers) outside them; with a star word if `starred` and one fits.
CrossLevel MakeCrossLevel(const Wheel& wheel, bool starred, const BlockedWords& blocked, Dice& dice);

/// The first blocked word that the crossword reads on a straight line outside its answers, if any.
std::optional<Word> SpelledBlockedWord(const Crossword& grid, const BlockedWords& blocked);

/// The game's Cross document, one level for each wheel.
std::string CrossDocument(const std::vector<Wheel>& wheels, const BlockedWords& blocked, Dice& dice);

}  // namespace lexmoor::pack

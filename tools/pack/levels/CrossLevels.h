#pragma once

#include "pack/levels/Crossword.h"
#include "pack/levels/Wheels.h"

namespace lexmoor::pack {

struct CrossLevel {
    Word letters;
    Crossword grid;
    /// The one answer that touches no other; empty when all are connected.
    Word star;
};

/// The fullest and most compact of several crosswords of the wheel's words; with a star word if `starred` and one fits.
CrossLevel MakeCrossLevel(const Wheel& wheel, bool starred, Dice& dice);

/// The game's Cross document, one level for each wheel.
std::string CrossDocument(const std::vector<Wheel>& wheels, Dice& dice);

}  // namespace lexmoor::pack

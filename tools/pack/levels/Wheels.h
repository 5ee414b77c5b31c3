#pragma once

#include "pack/core/Dice.h"
#include "pack/words/Lexicon.h"

namespace lexmoor::pack {

/// The letters of a Connect or Cross level, and the common words that they spell.
struct Wheel {
    /// In their order round the circle.
    Word letters;
    /// Best first. The first uses every letter.
    Words words;
    /// How many of them the level should ask for.
    std::size_t wanted;
};

/// `count` wheels with different letters that grow from three letters to seven. The first repeats no letter. Throws a
/// ContentError when the words do not stretch to that many.
std::vector<Wheel> MakeWheels(const CommonWords& common, int count, Dice& dice);

/// Whether `word` can be read straight round the circle, from any letter and in either direction.
bool ReadsRoundWheel(const Word& letters, const Word& word);

/// Whether the level with this number, counted from 1, has a star word: about one in four.
bool HasStarWord(int level, Dice& dice);

/// Connect's level lines, such as "TSAR-ART;RAT;STAR-STAR".
std::vector<std::string> ConnectLines(const std::vector<Wheel>& wheels, Dice& dice);

}  // namespace lexmoor::pack

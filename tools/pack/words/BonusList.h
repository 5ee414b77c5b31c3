#pragma once

#include "pack/words/Lexicon.h"

namespace lexmoor::pack {

inline constexpr std::size_t kMostBonusWords = 200'000;

/// A word that a level may ask for, and where it comes from, such as "de/themes.txt:12" or "Connect level 40".
struct AskedWord {
    Word word;
    std::string where;
};
using AskedWords = std::vector<AskedWord>;

/// The words that pay a bonus, none of them blocked: the asked, common and everyday words first, then the rest from
/// short to long. Where the dictionary has more than `limit`, the words that can be spelt on one of `wheels` are kept
/// before any others. Throws a ContentError that names each asked word left out, and where it is asked.
Words BonusList(const Lexicon& lexicon, const Words& wheels, const AskedWords& asked = {},
                std::size_t limit = kMostBonusWords);

/// Every distinct choice of three or more of the wheel's letters, each as a LetterSet.
Words LetterChoices(const Word& wheel);

}  // namespace lexmoor::pack

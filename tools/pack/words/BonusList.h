#pragma once

#include "pack/words/Lexicon.h"

namespace lexmoor::pack {

inline constexpr std::size_t kMostBonusWords = 200'000;

/// The words that pay a bonus, none of them blocked: common words first, then the rest from short to long. Where the
/// dictionary has more than `limit`, the words that can be spelt on one of `wheels` are kept before any others.
Words BonusList(const Lexicon& lexicon, const Words& wheels, std::size_t limit = kMostBonusWords);

/// Every distinct choice of three or more of the wheel's letters, each as a LetterSet.
Words LetterChoices(const Word& wheel);

}  // namespace lexmoor::pack

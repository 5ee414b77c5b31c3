#pragma once

#include <functional>

#include "pack/words/WordRules.h"

namespace lexmoor::pack {

/// Two upper-case words that belong together.
struct Pair {
    Word left, right;
    /// Its field of meaning, counted from 0.
    int field = 0;
};

/// Reads "field: word,word word,word ..." lines, leaving out pairs with an unfit word. Throws a ContentError.
std::vector<Pair> ReadPairs(SourceFile file, const WordRules& rules);
/// Reads link_first.txt, one line of four pairs, and returns it. Throws a ContentError.
std::string ReadFirstLinkLevel(SourceFile file, const WordRules& rules);

/// Whether a player might take two words for a pair, for a reason that the list of pairs does not show.
using Kinship = std::function<bool(const Word&, const Word&)>;

/// `count` lines like "hot,cold;big,large" that start with `first` and grow from four pairs to seven. No word of a
/// level is akin to a word of another of its pairs, or stands in a field with it. Throws a ContentError when the pairs
/// do not stretch to that many.
std::vector<std::string> LinkLines(const std::string& first, const std::vector<Pair>& pairs, const Kinship& akin,
                                   int count);

}  // namespace lexmoor::pack

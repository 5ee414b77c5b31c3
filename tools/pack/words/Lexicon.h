#pragma once

#include <map>

#include "pack/words/Dictionary.h"
#include "pack/words/Themes.h"

namespace lexmoor::pack {

/// Words that a player knows at once, each with a rank from 0 (everyday) to about kRarestRank.
using CommonWords = std::map<Word, int>;
inline constexpr int kRarestRank = 10000;

/// All that is known of the words that a language plays.
struct Lexicon {
    WordRules rules;
    std::vector<Theme> themes;
    Dictionary dictionary;
    /// Each may be a target; none is a name.
    CommonWords common;

    static Lexicon Load(const Folders& folders, const Language& language);

    /// A line for each theme that has words the dictionary lacks: mostly good words, but a slip of the pen shows here.
    std::string SpellingReport() const;
};

}  // namespace lexmoor::pack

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
    /// The words of the language's rank list that are good bonus words: some are not in the dictionary, or are unfit.
    WordSet everyday;

    static Lexicon Load(const Folders& folders, const Language& language);

    /// The common words that a wheel may ask for. Where the language has a rank list, a word of three letters must be
    /// in it or in a plain theme. Where the dictionary lists stems and the speller builds their forms, only the stems
    /// and the words of our themes: a player names ГОРОД, not an oblique case such as ГОРОДУ. Where the dictionary is a
    /// list of forms, a form that a speller builds from another stem only (Polish KARĘ, of KARA) is left out the same
    /// way.
    CommonWords WheelWords() const;

    /// A line for each theme that has words the dictionary lacks: mostly good words, but a slip of the pen shows here.
    std::string SpellingReport() const;
};

}  // namespace lexmoor::pack

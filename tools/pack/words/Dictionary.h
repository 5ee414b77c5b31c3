#pragma once

#include "pack/words/Speller.h"
#include "pack/words/WordRules.h"

namespace lexmoor::pack {

/// A language's well-formed words, in upper case, from its data packages. Blocked words are among them.
struct Dictionary {
    WordSet words;
    /// What the packages write with a capital only.
    WordSet names;
    /// Set where the packages list stems only.
    Speller speller;

    static Dictionary Load(const toolkit::Path& sources, const WordRules& rules);

    /// Whether it is an ordinary word, inflected or not.
    bool Accepts(const Word& word) const;
    bool AcceptsAsName(const Word& word) const;
};

/// The word written as the language's boards write it: with the ligature that the board has a tile for (CŒUR), and
/// with a nukta as a letter of its own. Case is kept.
Word SpeltAsPlayed(WordView written, const Language& language);

/// The entries, as written, of SCOWL's English and American lists of one kind ("words", "upper") and size.
Words ScowlList(const toolkit::Path& sources, std::string_view kind, int size);

}  // namespace lexmoor::pack

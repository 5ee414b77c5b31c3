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
    /// The forms that a speller's rules build from each of its stems (plurals, cases, tenses), the stem among them:
    /// well formed, in upper case, spelt as played and not blocked. Names are left out.
    struct StemForms {
        Word stem;
        Words forms;
    };
    std::vector<StemForms> forms;
    /// Set where a speller knows the headwords of a language whose package lists full forms.
    Stemmer stemmer;

    static Dictionary Load(const toolkit::Path& sources, const WordRules& rules);
    /// Whether the language's forms come from a speller's stems and rules.
    static bool BuildsForms(const Language& language);

    /// Whether it is an ordinary word, inflected or not.
    bool Accepts(const Word& word) const;
    bool AcceptsAsName(const Word& word) const;
    /// Whether the stemmer builds the word from other stems only, as a case, a plural or a tense: Polish KARĘ from
    /// KARA. A word that is a stem itself, or that the stemmer does not know, is not.
    bool IsInflected(const Word& word) const;
};

/// The word written as the language's boards write it: with the ligature that the board has a tile for (CŒUR), and
/// with a nukta as a letter of its own. Case is kept.
Word SpeltAsPlayed(WordView written, const Language& language);

/// The entries, as written, of SCOWL's English and American lists of one kind ("words", "upper") and size.
Words ScowlList(const toolkit::Path& sources, std::string_view kind, int size);

}  // namespace lexmoor::pack

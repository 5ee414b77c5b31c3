#pragma once

#include <map>

#include "pack/words/Lexicon.h"
#include "pack/words/Scripture.h"

namespace lexmoor::pack {

/// Our guide to choosing verses and their targets: a language's bible.txt.
struct VerseGuide {
    struct Book {
        std::string title;
        /// How gladly its verses are taken.
        int favour;
    };

    /// By OSIS name. Other books are not used.
    std::map<std::string, Book> books;
    /// Gentle words speak for a verse, a harsh word rules it out, and dull words are never targets. A clinging word
    /// may be written onto the word before it, as Spanish writes its pronouns onto a verb.
    WordFilter gentle, harsh, dull, clinging;
    /// Old spellings and the ones a player reads today, in upper case.
    std::map<Word, Word> spellings;

    /// Throws a ContentError.
    static VerseGuide Read(SourceFile file);
};

/// `count` lines of "Psalm 23:1#passage#word;word", from the gentlest verses that are whole sentences of 60 to 200
/// characters, in today's spelling. Every word of a passage is one that the source writes whole or the dictionary
/// knows. The first fits the tutorial board. Throws a ContentError when there are too few.
std::vector<std::string> BibleLines(const std::vector<Verse>& verses, const VerseGuide& guide, const Lexicon& lexicon,
                                    int count);

}  // namespace lexmoor::pack

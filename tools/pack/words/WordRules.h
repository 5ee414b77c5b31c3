#pragma once

#include "pack/core/Folders.h"
#include "pack/core/SourceFile.h"
#include "pack/words/WordFilter.h"

namespace lexmoor::pack {

inline constexpr std::size_t kShortestWord = 3;
inline constexpr std::size_t kLongestWord = 10;

/// Which words of a language may appear in the game.
struct WordRules {
    const Language& language;
    /// Never a target or a bonus word.
    WordFilter blocked;
    /// Never a target, but good as a bonus word.
    WordFilter unfit;

    /// The stock block list less allowed.txt, blocked.txt and unfit.txt, of the language that `language` plays in.
    static WordRules Load(const Folders& folders, const Language& language);

    /// Whether the upper-case word has the right length and letters.
    bool IsWellFormed(WordView word) const;
    bool MayBeTarget(const Word& word) const;

    /// Refuses the line unless `word` is well formed and not blocked. Returns whether it passed.
    bool Check(const Word& word, SourceFile& file, const SourceFile::Line& line) const;
};

/// The single words, in upper case, of the block list that comes from a package.
WordSet StockBlockList(const Path& sources, const Language& language);

/// Refuses a title or clue that is empty, longer than `longest`, or has a sign that a level line gives a meaning to.
void CheckCaption(std::string_view caption, std::size_t longest, SourceFile& file, const SourceFile::Line& line);

}  // namespace lexmoor::pack

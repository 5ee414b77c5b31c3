#pragma once

#include "pack/words/WordRules.h"

namespace lexmoor::pack {

inline constexpr std::size_t kLongestTitle = 28;

struct Theme {
    std::string title;
    /// Most familiar first.
    Words words;
    /// Its words are easy to guess, so it suits early levels and levels that mask words.
    bool plain = false;
    /// Where it stands in themes.txt.
    int line = 0;
};

/// Reads "Title: WORD WORD ..." lines, leaving out unfit words. Throws a ContentError.
std::vector<Theme> ReadThemes(SourceFile file, const WordRules& rules);

/// The themes that have an "English title = own title" line, under their own titles. Throws a ContentError.
std::vector<Theme> Retitle(std::vector<Theme> themes, SourceFile titles);

/// A language's themes: its own, or the English ones under its titles.
std::vector<Theme> LoadThemes(const Folders& folders, const Language& language, const WordRules& rules);

}  // namespace lexmoor::pack

#pragma once

#include "pack/words/Themes.h"

namespace lexmoor::pack {

/// A level of the letter-grid modes.
struct GridLevel {
    Words words;
    std::string title;

    /// "CAT;DOG;HEN#Farm".
    std::string Line() const;
};

/// Reads first_level.txt, whose one line must fit the tutorial board of `language`. Throws a ContentError.
GridLevel ReadFirstLevel(SourceFile file, const Language& language, const WordRules& rules);

/// `count` levels that start with `first`, grow from three short words to eight by level 100, then vary between seven
/// and twelve. Throws a ContentError when the themes do not stretch to that many.
std::vector<GridLevel> MakeGridLevels(const GridLevel& first, const std::vector<Theme>& themes, int count);

}  // namespace lexmoor::pack

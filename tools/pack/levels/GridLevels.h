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
/// A theme is used at most 8 times and a word asked at most 15 times, as long as the themes allow.
std::vector<GridLevel> MakeGridLevels(const GridLevel& first, const std::vector<Theme>& themes, int count);

/// How varied the levels are: their themes and distinct words, the most uses of a theme and of a word, and the share
/// of the words after level 300 that were asked before under the same title.
std::string VarietyReport(const std::vector<GridLevel>& levels);

}  // namespace lexmoor::pack

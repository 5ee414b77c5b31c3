#pragma once

#include "pack/core/SourceFile.h"

namespace lexmoor::pack {

struct Series {
    std::string name;
    int levels;
    /// The picture's name without its extension.
    std::string background;
    std::string fillColor, digitColor;
};

struct Chapter {
    std::string name;
    std::vector<Series> series;
};

/// Reads chapters.txt: a line with a chapter's name, then "Series name: LEVELS BACKGROUND FILL DIGIT" for each of its
/// series. Throws a ContentError.
std::vector<Chapter> ReadChapters(SourceFile file);

/// Applies "English name = own name" lines. Throws a ContentError when a name is missing or two become the same.
std::vector<Chapter> Rename(std::vector<Chapter> chapters, SourceFile names);

/// The same table, except that the first chapter trades backgrounds with the chapter that shows `background` first.
std::vector<Chapter> OpeningOn(std::vector<Chapter> chapters, std::string_view background);

/// The game's chapters document.
std::string ChaptersDocument(const std::vector<Chapter>& chapters);

}  // namespace lexmoor::pack

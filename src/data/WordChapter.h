#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Text.h"

namespace lexmoor {

struct WordChapter;
struct WordSeries;

/// Both stay valid when the chapter table is rebuilt, but are then no longer in it.
using ChapterRef = std::shared_ptr<const WordChapter>;
using SeriesRef = std::shared_ptr<const WordSeries>;

/// A run of levels with one name and one background. Colours are "rrggbb".
struct WordSeries {
    Text wordChapterName;
    std::string digit_color;
    int levels = 0;
    Text name;
    std::string bgimg;  ///< Such as "RISE.jpg".
    std::string fill_color;
    int lastLevelAtSet = 0;
    int firstLevelAtSet = 0;

    /// The chapter of the current table that is named `wordChapterName`, else the first. Never null.
    ChapterRef Chapter() const;
};

struct WordChapter {
    std::vector<SeriesRef> wordSeriesInChapter;
    Text package_name;
    int indexOfAllChapter = 0;
    int lastLevelAtChapter = 0;
    int firstLevelAtChapter = 0;
};

}  // namespace lexmoor

/*
 * Looks up the series whose level range holds a level's order, and remembers only a real match.
 */
#include "data/WordLevel.h"

#include "data/ChapterData.h"

namespace lexmoor {

SeriesRef WordLevel::Series() const {
    if (series_) return series_;
    SeriesRef first;
    for (const ChapterRef& chapter : ChapterData::Table()) {
        for (const SeriesRef& series : chapter->wordSeriesInChapter) {
            if (series->firstLevelAtSet <= order && order <= series->lastLevelAtSet) return series_ = series;
            if (!first) first = series;
        }
    }
    // Not kept in `series_`, so the next call searches the table again.
    return first ? first : std::make_shared<WordSeries>();
}

}  // namespace lexmoor

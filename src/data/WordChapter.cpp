/*
 * Finds a series' chapter by name, walking the current table on each call.
 */
#include "data/WordChapter.h"

#include "data/ChapterData.h"

namespace lexmoor {

ChapterRef WordSeries::Chapter() const {
    const std::vector<ChapterRef>& chapters = ChapterData::Table();
    for (const ChapterRef& chapter : chapters) {
        if (chapter->package_name == wordChapterName) return chapter;
    }
    // A blank chapter stands in when the table is empty.
    return chapters.empty() ? std::make_shared<WordChapter>() : chapters.front();
}

}  // namespace lexmoor

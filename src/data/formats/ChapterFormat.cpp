/*
 * Turns the JSON list of chapters into chapters and series with consecutive level numbers. One
 * running count passes through all the series, so each range starts right after the one before it.
 * Reading stops at the first series that the levels cannot fill, and the chapter it belongs to is
 * left out with it.
 */
#include "data/formats/ChapterFormat.h"

#include "data/formats/JsonMembers.h"
#include "platform/Log.h"

namespace lexmoor {
namespace {

/// All but its level numbers.
WordSeries ReadSeries(const Json& object, const Text& chapterName) {
    // A negative count would run the numbering backwards, so it becomes 0.
    return {
        .wordChapterName = chapterName,
        .digit_color = ValueOf<std::string>(object, "digit_color"),
        .levels = std::max(0, ValueOf<int>(object, "levels")),
        .name = ToText(ValueOf<std::string>(object, "name")),
        .bgimg = ValueOf<std::string>(object, "bgimg"),
        .fill_color = ValueOf<std::string>(object, "fill_color"),
    };
}

std::vector<ChapterRef> ReadChapters(const Json& root, int levelCount) {
    std::vector<ChapterRef> chapters;
    int numbered = 0;
    for (const Json& object : root.get_ref<const Json::array_t&>()) {
        WordChapter chapter{.package_name = ToText(ValueOf<std::string>(object, "package_name")),
                            .indexOfAllChapter = static_cast<int>(chapters.size()),
                            .firstLevelAtChapter = numbered + 1};
        for (const Json& item : MemberOf(object, "chapters")) {
            WordSeries series = ReadSeries(item, chapter.package_name);
            // With 100 levels and 90 numbered, a series of 10 still fits and one of 11 ends the
            // reading. Adding instead of subtracting could overflow on a huge count.
            if (series.levels > levelCount - numbered) return chapters;
            // A series of 0 levels gets a first number one above its last, a range that holds no
            // level.
            series.firstLevelAtSet = numbered + 1;
            series.lastLevelAtSet = numbered += series.levels;
            chapter.wordSeriesInChapter.push_back(std::make_shared<WordSeries>(std::move(series)));
        }
        chapter.lastLevelAtChapter = numbered;
        chapters.push_back(std::make_shared<WordChapter>(std::move(chapter)));
    }
    return chapters;
}

}  // namespace

std::vector<ChapterRef> ParseChapters(std::string_view json, int levelCount) {
    // The parser would throw on empty text; this way it gives no chapters and no log entry.
    if (json.empty()) return {};
    try {
        return ReadChapters(Json::parse(json), levelCount);
    } catch (const Json::exception& error) {
        LogError("The chapters cannot be read: {0}", error.what());
        return {};
    }
}

}  // namespace lexmoor

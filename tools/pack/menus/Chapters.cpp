/*
 * Reads the menu's chapters and their series from text, checks them against fixed limits, and
 * writes them as JSON. ReadChapters does the parsing and checking. Rename and OpeningOn each take
 * a list of chapters and return a changed one, for another set of names or another opening
 * background. They rely on chapters that ReadChapters has accepted, and ChaptersDocument writes
 * out whatever it is given without further checks.
 */
#include "pack/menus/Chapters.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

#include "pack/core/Language.h"

namespace lexmoor::pack {
namespace {

/// Every mode's count of levels is a multiple of this, so each mode ends with a whole chapter.
constexpr int kChapterLevels = 80;
/// Cross is the longest mode.
constexpr std::size_t kChapters = MaxLevelOf(Mode::Cross, LanguageType::EN) / kChapterLevels;
constexpr std::size_t kBackgrounds = 48;
constexpr int kFirstSeriesLevels = 4;
constexpr int kFewestSecondSeriesLevels = 12;
/// From this chapter on the game takes a series' colour from the file, and writes on it in white, or in deep blue in
/// the light chapters.
constexpr std::size_t kFirstSelfColouredChapter = 10;
// Counted from 0, like the index in CheckSeries.
const std::set<std::size_t> kLightChapters = {16, 26, 34};

bool IsColor(std::string_view text) {
    return text.size() == 6 && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

bool IsLight(const std::string& color) {
    // The text must have passed IsColor, since stoi throws when it finds no hex digit to read.
    const int rgb = std::stoi(color, nullptr, 16);
    // The weights add up to 1000, so the limit is a brightness of 150 out of 255. FF8000 gives 299
    // * 255 + 587 * 128 = 151381 and is just light.
    return 299 * (rgb >> 16) + 587 * (rgb >> 8 & 0xff) + 114 * (rgb & 0xff) > 150'000;
}

// Walks the file once, keeping the chapter that is being filled at the back of the list. A chapter
// can be judged only when its last series is known, so that check waits for the next heading or
// the end of the file.
class ChapterReader {
public:
    explicit ChapterReader(SourceFile& file) : file_(file) {}

    std::vector<Chapter> Read() {
        for (const auto& line : file_.Lines()) {
            // A line with a colon is a series, except before the first heading, where it is taken
            // as a heading itself.
            if (line.text.find(':') != line.text.npos && !chapters_.empty()) {
                AddSeries(line);
                continue;
            }
            CloseChapter();
            // CloseChapter uses this pointer even after the loop, so the line must live in the
            // file's own storage.
            heading_ = &line;
            chapters_.push_back({Unique(line.text, line)});
        }
        // No heading follows the last chapter, so it is closed here, before Finish.
        CloseChapter();
        file_.Finish();
        if (chapters_.size() != kChapters) {
            throw ContentError(file_.Locate(1, fmt::format("there must be {} chapters", kChapters)));
        }
        return chapters_;
    }

private:
    // Chapters and series share one pool of names, so a series cannot be called after a chapter
    // either.
    std::string Unique(std::string_view name, const SourceFile::Line& line) {
        if (!names_.emplace(name).second) file_.Refuse(line, fmt::format("the name \"{}\" is taken", name));
        return std::string(name);
    }

    void AddSeries(const SourceFile::Line& line) {
        const auto halves = file_.Cut(line, ':');
        if (!halves) return;
        const auto fields = Fields(halves->rest);
        // A missing or unreadable number becomes 0, which the test below refuses.
        const int levels = fields.empty() ? 0 : ParseInt(fields[0]).value_or(0);
        if (fields.size() != 4 || levels < 1 || !IsColor(fields[2]) || !IsColor(fields[3])) {
            return file_.Refuse(line, "expected \"Name: LEVELS BACKGROUND FILL DIGIT\", each colour as six hex digits");
        }
        const Series series{Unique(halves->head, line), levels, std::string(fields[1]), std::string(fields[2]),
                            std::string(fields[3])};
        // Must run before the count goes up: CheckSeries takes seriesCount_ as this series' index
        // from 0.
        CheckSeries(series, line);
        chapters_.back().series.push_back(series);
        ++seriesCount_;
    }

    void CheckSeries(const Series& series, const SourceFile::Line& line) {
        if ((seriesCount_ == 0 && series.levels != kFirstSeriesLevels) ||
            (seriesCount_ == 1 && series.levels < kFewestSecondSeriesLevels)) {
            file_.Refuse(line, "the first series has 4 levels, and the second at least 12");
        }
        // Insertion succeeds only for a new background, and that has to agree with the index being
        // below 48. Index 47 must bring a new one; index 48 must repeat an earlier one.
        if (backgrounds_.insert(series.background).second != (seriesCount_ < kBackgrounds)) {
            file_.Refuse(line, "the first 48 series each have a background of their own, and later ones reuse them");
        }
        const std::size_t chapter = chapters_.size() - 1;
        const bool light = kLightChapters.contains(chapter);
        if (chapter >= kFirstSelfColouredChapter && IsLight(series.fillColor) != light) {
            file_.Refuse(line, fmt::format("the fill colour must be {} in this chapter", light ? "light" : "dark"));
        }
    }

    void CloseChapter() {
        if (chapters_.empty()) return;
        // The size includes the chapter being closed, so the first two chapters need four series
        // and the others five.
        const std::size_t expected = chapters_.size() <= 2 ? 4 : 5;
        int levels = 0;
        for (const Series& series : chapters_.back().series) levels += series.levels;
        if (levels != kChapterLevels || chapters_.back().series.size() != expected) {
            file_.Refuse(*heading_, fmt::format("this chapter needs {} levels in {} series", kChapterLevels, expected));
        }
    }

    SourceFile& file_;
    std::vector<Chapter> chapters_;
    const SourceFile::Line* heading_ = nullptr;
    std::size_t seriesCount_ = 0;
    std::set<std::string> names_, backgrounds_;
};

}  // namespace

std::vector<Chapter> ReadChapters(SourceFile file) { return ChapterReader(file).Read(); }

// Each line of the names file is "old=new". The maps hold views, not copies, which is why the file
// has to stay alive until the last name is replaced.
std::vector<Chapter> Rename(std::vector<Chapter> chapters, SourceFile names) {
    std::map<std::string_view, std::string_view> own;
    std::set<std::string_view> taken;
    for (const auto& line : names.Lines()) {
        const auto halves = names.Cut(line, '=');
        if (!halves) continue;
        own[halves->head] = halves->rest;
        // The game finds a series' chapter, and remembers its colour, by name.
        if (halves->rest.empty() || !taken.insert(halves->rest).second) {
            names.Refuse(line, fmt::format("the name \"{}\" is empty or taken", halves->rest));
        }
    }
    const auto rename = [&](std::string& name) {
        if (const auto found = own.find(name); found != own.end()) {
            name = found->second;
        } else {
            names.Refuse({1}, fmt::format("\"{}\" is missing", name));
        }
    };
    for (Chapter& chapter : chapters) {
        rename(chapter.name);
        for (Series& series : chapter.series) rename(series.name);
    }
    // Comes after the renaming, which can still add refusals of its own.
    names.Finish();
    return chapters;
}

// Swaps backgrounds, series by series, between the first chapter and the first one that uses the
// given background. Nothing changes if that is the opening chapter itself. The donor needs at
// least as many series as the opening, which the counts in CloseChapter ensure: four against four
// or five. A donor's fifth series keeps its background.
std::vector<Chapter> OpeningOn(std::vector<Chapter> chapters, std::string_view background) {
    const auto donor = std::ranges::find_if(chapters, [&](const Chapter& chapter) {
        return std::ranges::count(chapter.series, background, &Series::background) > 0;
    });
    if (donor == chapters.end()) throw ContentError(fmt::format("no series has the background {}", background));
    std::vector<Series>& opening = chapters.front().series;
    for (std::size_t at = 0; at < opening.size(); ++at) std::swap(opening[at].background, donor->series[at].background);
    return chapters;
}

std::string ChaptersDocument(const std::vector<Chapter>& chapters) {
    auto document = nlohmann::json::array();
    for (const Chapter& chapter : chapters) {
        auto list = nlohmann::json::array();
        for (const Series& series : chapter.series) {
            list.push_back({{"name", series.name},
                            {"levels", series.levels},
                            {"bgimg", series.background + ".jpg"},
                            {"fill_color", series.fillColor},
                            {"digit_color", series.digitColor}});
        }
        // In the output "chapters" holds the series, and the chapter's own name goes under
        // "package_name".
        document.push_back({{"package_name", chapter.name}, {"chapters", std::move(list)}});
    }
    return document.dump();
}

}  // namespace lexmoor::pack

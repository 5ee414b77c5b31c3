/*
 * Gives a series its theme and text colours by its position in the flattened chapter table.
 * InitDictionary lists the series in chapter order, and PositionOf turns one into the index that
 * kThemeColors and kDarkerTextColors share. For the series in play, ColorOfCurrentSeries chooses
 * between these tables and the colour in the series' own record. The list must follow the chapter
 * table, so a change of language or mode fills it again.
 */
#include "data/ColorConfig.h"

#include <array>
#include <charconv>

#include "data/ChapterData.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"

namespace lexmoor {
namespace {

constexpr const char* kDefaultColor = "0cb0e6";

constexpr std::string_view kLightBackgrounds[] = {"PINE.jpg",  "LIFE.jpg", "ARCH.jpg",  "CLIFF.jpg", "WIND.jpg",
                                                  "RAYS.jpg",  "DUSK.jpg", "SUN.jpg",   "FJORD.jpg", "CLIMB.jpg",
                                                  "SCALE.jpg", "PEAK.jpg", "FROST.jpg", "BLOOM.jpg", "FIELD.jpg",
                                                  "FALL.jpg",  "BARK.jpg", "RED.jpg",   "THICK.jpg", "WILD.jpg"};

// clang-format off
/// By the series' position in the whole table.
constexpr std::array kThemeColors{
    "ca45e6", "f255be", "f24a82", "54c900", "19c20a", "0abf28", "0abf55", "09ba7f",
    "ffd51a", "ffdd1a", "ffe51f", "ffed21", "fff726", "d839e6", "ac39e6", "9039e6",
    "7b45e6", "6255f2", "f0dd0c", "f0e10c", "f2ea0c", "f2ee0c", "f5f50c", "f7b40c",
    "f5a70c", "f2960c", "f28b0c", "f2820a", "f26179", "f26191", "f261aa", "f261c2",
    "f25cd9", "13b370", "14bf94", "14bfb1", "15bdcc", "0cb0e6", "f22f2f", "f2502f",
    "f26924", "f27a24", "f28b24", "60bf00", "42b308", "09b325", "09b36c", "0abfa1"};

/// The yellow and orange series are too light for text.
constexpr std::pair<int, const char*> kDarkerTextColors[] = {
    {8, "f09c00"}, {9, "e59d00"}, {10, "e0a100"}, {11, "d6a400"}, {12, "d1ab00"},
    {18, "f5a300"}, {19, "f0a800"}, {20, "ebac00"}, {21, "e5b000"}, {22, "e0b400"}, {23, "f7a90c"}, {24, "f5a00c"}};
// clang-format on

constexpr std::array kDeepBlueTextChapters{2, 4, 16, 26, 34};
/// From this chapter on, a series brings its colour with it.
constexpr int kFirstSelfColoredChapter = 10;

bool Holds(const auto& items, const auto& item) { return std::ranges::find(items, item) != std::end(items); }

const SeriesRef& CurrentSeries() { return GameInfoHolder::Instance()->currentSeries; }

Color ColorOfCurrentSeries(std::string (*fromTable)(const SeriesRef&)) {
    const SeriesRef& series = CurrentSeries();
    const bool hasOwnColor = series->Chapter()->indexOfAllChapter >= kFirstSelfColoredChapter;
    // A series with its own colour uses it for both theme and text, as fromTable is then not
    // called. A fill_color that does not parse ends as the default colour.
    return ColorUtils::ParseOpaque(hasOwnColor ? series->fill_color : fromTable(series));
}

}  // namespace

Color ColorUtils::ParseHtml(std::string_view text) {
    constexpr size_t kDigits = 8;
    // The default has six valid digits and ParseOpaque adds two, so this fallback calls back into
    // ParseHtml just once.
    if (text.size() < kDigits) return ParseOpaque(kDefaultColor);
    uint32_t rgba = 0;
    const char* end = text.data() + kDigits;
    // Parsing stops at the first character that is not a hex digit, so stopping short of the end
    // means bad text: "#0cb0e6f" stops at once.
    if (std::from_chars(text.data(), end, rgba, 16).ptr != end) return ParseOpaque(kDefaultColor);
    // "0cb0e6ff" splits into the colour 0cb0e6 and the alpha ff, which is 255 / 255 = 1.
    return Color::Hex(rgba >> 8, (rgba & 0xff) / 255.f);
}

void ColorConfig::OnWake() {
    BecomeInstance();
    InitDictionary();
    // Both replace the series records.
    LanguageService::ChangeLanguageEvent.Add(this, &ColorConfig::InitDictionary);
    GameData::OnModeChange.Add(this, &ColorConfig::InitDictionary);
}

void ColorConfig::InitDictionary() {
    sceneName_.clear();
    for (const ChapterRef& chapter : ChapterData::Table()) {
        for (const SeriesRef& series : chapter->wordSeriesInChapter) {
            // Stopping at the size of the colour table keeps every position from PositionOf a
            // valid index into kThemeColors.
            if (sceneName_.size() == kThemeColors.size()) return;
            sceneName_.push_back(series);
        }
    }
}

int ColorConfig::PositionOf(const SeriesRef& series) {
    // Without an instance each series counts as unlisted, and so gets the default colour.
    if (!Instance()) return -1;
    const std::vector<SeriesRef>& colored = Instance()->sceneName_;
    const auto found = std::ranges::find(colored, series);
    return found == colored.end() ? -1 : static_cast<int>(found - colored.begin());
}

int ColorConfig::getSceneColor(std::string_view sceneSeriesName) {
    // The match is exact, with letter case and extension: "pine.jpg" would count as dark.
    return Holds(kLightBackgrounds, sceneSeriesName) ? 1 : 0;
}

std::string ColorConfig::getThemeColor(const SeriesRef& series) {
    const int position = PositionOf(series);
    return position < 0 ? kDefaultColor : kThemeColors[position];
}

std::string ColorConfig::getTextColor(const SeriesRef& series) {
    const int position = PositionOf(series);
    // Position 8 has the theme ffd51a but the text f09c00. Position 13 has no entry, so its text
    // keeps the theme colour d839e6. An unlisted series, at -1, matches nothing and falls through
    // to the default.
    for (const auto& [lightPosition, darker] : kDarkerTextColors) {
        if (lightPosition == position) return darker;
    }
    return getThemeColor(series);
}

Color ColorConfig::currentSeriesColor() { return ColorOfCurrentSeries(getThemeColor); }

Color ColorConfig::currentTextColor() { return ColorOfCurrentSeries(getTextColor); }

Color ColorConfig::currentSeriesTextColor() { return textColorShouldBeDeepBlue() ? specialYellowFontColor : kWhite; }

bool ColorConfig::textColorShouldBeDeepBlue() { return textColorShouldBeDeepBlueForSeries(CurrentSeries()); }

bool ColorConfig::textColorShouldBeDeepBlueForSeries(const SeriesRef& series) {
    // Goes by the chapter's index, not by the series' position that the colour tables use.
    return Holds(kDeepBlueTextChapters, series->Chapter()->indexOfAllChapter);
}

}  // namespace lexmoor

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Singletons.h"
#include "data/WordChapter.h"
#include "platform/Color.h"

namespace lexmoor {

class ColorUtils {
public:
    /// From "rrggbbaa". What does not parse gives the default series colour.
    static Color ParseHtml(std::string_view text);
    /// From "rrggbb", as the series' colours are written.
    static Color ParseOpaque(std::string_view text) { return ParseHtml(std::string(text) + "ff"); }
};

/// The colours of the series, and the tones of their backgrounds. The chapter table must exist when it wakes.
class ColorConfig : public SingleInstance<ColorConfig> {
public:
    /// Of filler letters that the fan has set aside.
    static constexpr Color gray = Color::Hex(0xc8c8c8);
    /// The deep blue of text on the yellow series.
    static constexpr Color specialYellowFontColor = Color::Hex(0x162677);

    /// The tone of a background such as "PINE.jpg": 1 is light and takes dark letters; 0 is dark, or unknown.
    static int getSceneColor(std::string_view sceneSeriesName);
    /// "rrggbb": the first 48 series have their own, and all others the default. The text colour is a darker tone
    /// where the theme colour is too light to read.
    static std::string getThemeColor(const SeriesRef& series);
    static std::string getTextColor(const SeriesRef& series);

    /// Of the series in play.
    static Color currentSeriesColor();
    static Color currentTextColor();
    /// For text that is drawn on `currentSeriesColor`.
    static Color currentSeriesTextColor();
    static bool textColorShouldBeDeepBlue();
    static bool textColorShouldBeDeepBlueForSeries(const SeriesRef& series);

private:
    void OnWake() override;
    void InitDictionary();
    /// Its place among the series that have colours of their own, or -1.
    static int PositionOf(const SeriesRef& series);

    std::vector<SeriesRef> sceneName_;
};

}  // namespace lexmoor

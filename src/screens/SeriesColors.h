#pragma once

#include "data/ColorConfig.h"

namespace lexmoor {

/// The colour that stands for a series in the menus: its theme colour in the first ten chapters, then its own.
inline Color SeriesColor(const SeriesRef& series) {
    constexpr int kThemedChapters = 10;
    const bool isThemed = series->Chapter()->indexOfAllChapter < kThemedChapters;
    return ColorUtils::ParseOpaque(isThemed ? ColorConfig::getThemeColor(series) : series->fill_color);
}

/// For text that is drawn on `SeriesColor`.
inline Color TextColorOn(const SeriesRef& series) {
    return ColorConfig::textColorShouldBeDeepBlueForSeries(series) ? ColorConfig::specialYellowFontColor : kWhite;
}

}  // namespace lexmoor

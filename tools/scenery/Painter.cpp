#include "scenery/Painter.h"

#include <fmt/format.h>

#include <stdexcept>

#include "scenery/motifs/Motifs.h"

namespace lexmoor::scenery {
namespace {

struct Area {
    double left, top, right, bottom;
};

constexpr Area kWheel{370, 1405, 1070, 2105};
/// Reaches down to where the top bar sits on the squarest screen, which crops 210 units off the picture's top.
constexpr Area kTopBar{180, 0, 1260, 410};
// The limits for dark and light leave a gap, so a wheel area of brightness 0.5 fails as either.
constexpr double kBrightestDark = 0.45, kDimmestLight = 0.55, kBrightestTopBar = 0.5;

Motifs AllMotifs() {
    Motifs all;
    // A family left out of this list has its motifs refused by PaintLayer as unknown.
    for (const auto family : {SkyMotifs, WeatherMotifs, LandMotifs, RockMotifs, WaterMotifs, TreeMotifs, FoliageMotifs,
                              FlowerMotifs, LandmarkMotifs}) {
        all.merge(family());
    }
    return all;
}

void PaintLayer(Canvas& canvas, const Layer& layer, int seed) {
    static const Motifs motifs = AllMotifs();
    const auto motif = motifs.find(layer.motif);
    if (motif == motifs.end()) throw std::runtime_error("is not a motif");
    Brush brush(canvas, layer, seed);
    motif->second(brush);
    // Must follow the motif, whose reads decide which settings count as known.
    brush.RejectUnreadSettings();
}

/// The mean luma of an area, from 0 to 1.
double Brightness(const Canvas& picture, Area area) {
    double sum = 0, pixels = 0;
    const int left = picture.ToPixels(area.left), right = picture.ToPixels(area.right);
    for (int y = picture.ToPixels(area.top); y < picture.ToPixels(area.bottom); ++y) {
        for (const uint32_t pixel : picture.Row(y).subspan(left, right - left)) {
            // The weights add up to 1, so a white pixel adds 255, which the division at the end
            // turns into 1; pure red comes to 0.299.
            sum += 0.299 * (pixel >> 16 & 255) + 0.587 * (pixel >> 8 & 255) + 0.114 * (pixel & 255);
            ++pixels;
        }
    }
    return sum / pixels / 255;
}

}  // namespace

Canvas PaintPicture(const Recipe& recipe, int pixelWidth) {
    Canvas canvas(pixelWidth);
    for (const Layer& layer : recipe.layers) {
        try {
            PaintLayer(canvas, layer, recipe.seed);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: '{}' {}", layer.line, layer.motif, error.what()));
        }
    }
    return canvas;
}

void CheckLegibility(const Canvas& picture, Tone tone) {
    const auto require = [](bool holds, const char* fault, double found, double limit) {
        if (!holds) throw std::runtime_error(fmt::format("{} (brightness {:.2f}, limit {:.2f})", fault, found, limit));
    };
    const double wheel = Brightness(picture, kWheel), topBar = Brightness(picture, kTopBar);
    require(tone != Tone::Dark || wheel <= kBrightestDark, "too light behind the letter wheel", wheel, kBrightestDark);
    require(tone != Tone::Light || wheel >= kDimmestLight, "too dark behind the letter wheel", wheel, kDimmestLight);
    // Applies whatever the tone, so even a light picture needs a darker top.
    require(topBar <= kBrightestTopBar, "too light behind the top bar", topBar, kBrightestTopBar);
}

}  // namespace lexmoor::scenery

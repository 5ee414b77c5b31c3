#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "data/ColorConfig.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "panels/answers/AnswerGrid.h"
#include "panels/answers/GameLetterGridCell.h"
#include "platform/Format.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/resources/PictureFiles.h"
#include "shell/BackgroundControl.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

// An empty answer slot must stand out from the landscape behind it, at 3:1 or better, wherever a grid puts one, on
// every background a wheel is played on and in both themes.

namespace lexmoor {
namespace {

namespace fs = std::filesystem;

constexpr double kLeastContrast = 3;
/// Pixels a unit of the background copy that is measured: fine enough for the smallest slot.
constexpr float kMeasuredDensity = 0.25f;

struct Rgb {
    double r, g, b;
};

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
double Luminance(Rgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
double Contrast(Rgb a, Rgb b) {
    const double one = Luminance(a), other = Luminance(b);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}
/// `over` laid on `under`, blended as the renderer blends.
Rgb Over(Color over, Rgb under) {
    const double a = over.a;
    return {over.r * a + under.r * (1 - a), over.g * a + under.g * (1 - a), over.b * a + under.b * (1 - a)};
}

/// Where the slots of a grid lie on the screen, and where the picture behind them is drawn.
struct GridOnScreen {
    std::vector<Rect> slots;
    Rect background;
};

/// The backgrounds that levels are played on, by file name.
std::vector<std::string> PlayedBackgrounds() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(DefaultResourcesFolder()) / "Backgrounds")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".jpg" && name.find('@') == name.npos && !name.starts_with("home_") &&
            name != "loading.jpg") {
            names.push_back(name);
        }
    }
    std::ranges::sort(names);
    return names;
}

/// The least contrast that any slot has with the picture behind it, where each pixel counts the better of the slot's
/// face and edge.
double LeastContrast(const GridOnScreen& grid, const Bitmap& picture, const SlotLook& look) {
    const double scale = std::max(grid.background.Width() / picture.width, grid.background.Height() / picture.height);
    const Vec2 centre = grid.background.Centre();
    double least = 1e9;
    for (const Rect& slot : grid.slots) {
        const auto column = [&](float x) { return int((x - centre.x) / scale + picture.width / 2.0); };
        const auto row = [&](float y) { return int((y - centre.y) / scale + picture.height / 2.0); };
        for (int y = std::max(0, row(slot.min.y)); y <= std::min(picture.height - 1, row(slot.max.y)); ++y) {
            for (int x = std::max(0, column(slot.min.x)); x <= std::min(picture.width - 1, column(slot.max.x)); ++x) {
                const uint32_t pixel = picture.pixels[size_t(y) * picture.width + x];
                const Rgb behind{(pixel >> 16 & 0xff) / 255.0, (pixel >> 8 & 0xff) / 255.0, (pixel & 0xff) / 255.0};
                const Rgb face = Over(look.face, behind);
                least = std::min(least, std::max(Contrast(face, behind), Contrast(Over(look.edge, face), behind)));
            }
        }
    }
    return least;
}

class SlotContrast : public Journey, public testing::WithParamInterface<std::tuple<Mode, Vec2>> {
protected:
    /// The grid of the mode's level with the most slots.
    GridOnScreen OpenFullestGrid() {
        const auto [mode, size] = GetParam();
        options.size = size;
        OpenLevel(game(), mode, mode == Mode::Cross ? 502 : 510);
        const Affine toPixels = engine().screen().WorldToPixels();
        GridOnScreen grid{.background =
                              toPixels.Bounds(BackgroundControl::Instance()->backgroundImage->node().WorldBounds())};
        for (const auto& [word, cells] : dynamic_cast<AnswerGrid&>(*LetterGridLayout::Instance()).words()) {
            for (const auto& cell : cells) grid.slots.push_back(toPixels.Bounds(cell->GridImage->node().WorldBounds()));
        }
        return grid;
    }
};

TEST_P(SlotContrast, EmptySlotsStandOutOnEveryBackgroundInBothThemes) {
    const GridOnScreen grid = OpenFullestGrid();
    ASSERT_GT(grid.slots.size(), 20u);
    const std::vector<std::string> backgrounds = PlayedBackgrounds();
    ASSERT_GE(backgrounds.size(), 48u);
    for (const std::string& name : backgrounds) {
        const PictureRef picture =
            OpenBackground((fs::path(DefaultResourcesFolder()) / "Backgrounds" / name).replace_extension());
        ASSERT_TRUE(picture) << name;
        const Bitmap pixels = picture->Rasterize(kMeasuredDensity);
        const bool light = ColorConfig::getSceneColor(name) == 1;
        for (const int theme : {0, 1}) {
            EXPECT_GE(LeastContrast(grid, pixels, EmptySlotLook(theme, light)), kLeastContrast)
                << name << (light ? " (light)" : " (dark)") << " in theme " << theme;
        }
    }
}

std::string ShapeName(const testing::TestParamInfo<std::tuple<Mode, Vec2>>& info) {
    const Vec2 size = std::get<1>(info.param);
    return Format("{0}_{1}x{2}", std::get<0>(info.param) == Mode::Cross ? "Cross" : "Connect", int(size.x),
                  int(size.y));
}

INSTANTIATE_TEST_SUITE_P(, SlotContrast,
                         testing::Combine(testing::Values(Mode::Connect, Mode::Cross),
                                          testing::Values(Vec2{540, 960}, Vec2{540, 1170}, Vec2{768, 1024})),
                         ShapeName);

}  // namespace
}  // namespace lexmoor

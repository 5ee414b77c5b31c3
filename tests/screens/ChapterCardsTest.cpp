/*
 * Opens the chapter screen at level 300, saves a shot of it as a PNG and reads that picture back
 * pixel by pixel. Card positions come from the live scene and are turned into pixels of the shot,
 * so the scene must not move between the two steps. At the corners of the cards in full view, a
 * pixel inside is compared with one outside, and a card passes when the two colours nearly match.
 */
#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "platform/Format.h"
#include "screens/chapters/ChapterSelectViewCell.h"
#include "shell/ApplicationSceneManager.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

// A chapter card's rounded corners show what lies behind the card, with no square of the card's own layers there.

namespace lexmoor {
namespace {

/// Each channel, from a saved frame.
class Frame {
public:
    explicit Frame(const std::string& file)
        : surface_(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}

    bool Read() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    uint32_t At(Vec2 pixel) const {
        // The stride is in bytes and may exceed the width times four, so the row is found through
        // a byte pointer before it is read as 32-bit pixels.
        const auto* row = cairo_image_surface_get_data(surface_.get()) +
                          int(pixel.y) * cairo_image_surface_get_stride(surface_.get());
        return reinterpret_cast<const uint32_t*>(row)[int(pixel.x)];
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

// The largest gap in a single colour channel, leaving out the top byte: 0x102030 against 0x122838
// differs by 2, 8 and 8, which gives 8.
int Difference(uint32_t one, uint32_t other) {
    int most = 0;
    for (const int shift : {0, 8, 16})
        most = std::max(most, std::abs(int(one >> shift & 0xff) - int(other >> shift & 0xff)));
    return most;
}

class ChapterCards : public Journey, public testing::WithParamInterface<std::tuple<Vec2, int>> {};

TEST_P(ChapterCards, CornersShowTheBackdrop) {
    const auto [size, theme] = GetParam();
    options.size = size;
    options.prefs["Theme_Key"] = theme;
    ReachHome(game());
    JumpToLevel(Mode::Normal, 300);
    ApplicationSceneManager::Instance()->SwitchToSelectChapterScene();
    game().Wait(1.5);
    const std::string file = dataFolder().Path() + "/chapters.png";
    game().Shot(file);
    const Frame frame(file);
    ASSERT_TRUE(frame.Read());

    const Affine toPixels = engine().screen().WorldToPixels();
    int checked = 0;
    for (const ChapterSelectViewCell* cell : engine().SceneRoot().GetAllInChildren<ChapterSelectViewCell>()) {
        const Node* card = cell->node().Find("Card");
        if (!card || !cell->node().IsActiveInTree()) continue;
        const Rect bounds = toPixels.Bounds(card->WorldBounds());
        // On a 540 by 960 screen a card counts when its top is at 144 or lower and its bottom at
        // 956 or higher up.
        if (bounds.min.y < size.y * 0.15f || bounds.max.y > size.y - 4) continue;  // under the top bar, or cut off
        // Just inside each corner, beside the same spot just outside the card: a soft shadow at most between them.
        for (const Vec2 corner :
             {bounds.min, Vec2{bounds.max.x, bounds.min.y}, Vec2{bounds.min.x, bounds.max.y}, bounds.max}) {
            const Vec2 inward{corner.x < bounds.Centre().x ? 1.f : -1.f, corner.y < bounds.Centre().y ? 1.f : -1.f};
            // For a top left corner at (100, 200) inward is (1, 1), so (102, 202) is compared with
            // (97, 202). Both lie on the same row, which keeps a vertical gradient in the backdrop
            // out of the difference.
            const Vec2 inside = corner + inward * 2, outside = corner - Vec2{inward.x * 3, 0} + Vec2{0, inward.y * 2};
            EXPECT_LE(Difference(frame.At(inside), frame.At(outside)), 10)
                << Format("the corner at {0}, {1}", int(corner.x), int(corner.y));
        }
        ++checked;
    }
    // Without this the test would pass when the filters above had skipped all the cards.
    EXPECT_GE(checked, 2);
}

INSTANTIATE_TEST_SUITE_P(, ChapterCards,
                         testing::Combine(testing::Values(Vec2{540, 960}, Vec2{768, 1024}), testing::Values(0, 1)));

}  // namespace
}  // namespace lexmoor

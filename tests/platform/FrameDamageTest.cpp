#include <gmock/gmock.h>

#include "platform/desktop/video/FrameDamage.h"
#include "platform/desktop/video/SdlRenderer.h"
#include "support/VirtualDisplay.h"

namespace lexmoor {
namespace {

constexpr Vec2 kOutput{200, 300};

/// A square of one colour, half transparent, so that what lies under it shows.
class Square : public Picture {
public:
    explicit Square(uint32_t pixel) : pixel_(pixel) {}
    Vec2 Size() const override { return {8, 8}; }
    Bitmap Rasterize(float) const override { return {8, 8, std::vector<uint32_t>(64, pixel_)}; }

private:
    uint32_t pixel_;
};

const PictureRef kRed = std::make_shared<Square>(0x80800000), kBlue = std::make_shared<Square>(0x80000080),
                 kGround = std::make_shared<Square>(0xff306030);

/// Opaque, but for a clear pane in its middle.
class Window : public Picture {
public:
    Vec2 Size() const override { return {8, 8}; }
    Bitmap Rasterize(float) const override {
        Bitmap bitmap{8, 8, std::vector<uint32_t>(64, 0xff603030)};
        for (const int pixel : {27, 28, 35, 36}) bitmap.pixels[pixel] = 0;
        return bitmap;
    }
};
const PictureRef kWindow = std::make_shared<Window>();

/// Quads back to front, each in a batch of its own, none clipped.
DrawList Frame(const std::vector<std::pair<PictureRef, Rect>>& quads) {
    DrawList frame;
    for (const auto& [picture, rect] : quads) {
        const int first = frame.vertices.size();
        const auto corner = [](Vec2 at, Vec2 uv) { return Vertex{at, uv, 255, 255, 255, 255}; };
        frame.vertices.insert(frame.vertices.end(),
                              {corner(rect.min, {0, 0}), corner({rect.max.x, rect.min.y}, {1, 0}),
                               corner(rect.max, {1, 1}), corner({rect.min.x, rect.max.y}, {0, 1})});
        frame.batches.push_back({picture, 1, {{0, 0}, kOutput}, first, 4});
    }
    return frame;
}

const Rect kWhole{{0, 0}, kOutput};
const Rect kLeft{{10, 10}, {40, 40}}, kMovedLeft{{14.5f, 10}, {44.5f, 40}}, kRight{{150, 200}, {180, 230}};

bool Covers(const std::vector<Rect>& rects, const Rect& area) {
    return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Contains(area); });
}

TEST(FrameDamageTest, CoversWhereAQuadWasAndIsAndNothingThatStayed) {
    const DrawList before = Frame({{kGround, kWhole}, {kRed, kLeft}, {kBlue, kRight}});
    const DrawList after = Frame({{kGround, kWhole}, {kRed, kMovedLeft}, {kBlue, kRight}});
    EXPECT_THAT(ChangedPixels(before, before, kOutput), testing::Optional(testing::IsEmpty()));

    const auto changed = ChangedPixels(before, after, kOutput);
    ASSERT_TRUE(changed);
    EXPECT_TRUE(Covers(*changed, kLeft) && Covers(*changed, kMovedLeft));
    for (const Rect& rect : *changed) EXPECT_TRUE(rect.Intersection(kRight).IsEmpty());
    // Whole pixels, and the smoothed edge beside the half pixel.
    for (const Rect& rect : *changed) EXPECT_EQ(rect.max.x, std::ceil(rect.max.x));
    EXPECT_TRUE(Covers(*changed, {{9, 9}, {46, 41}}));
}

TEST(FrameDamageTest, AllMayChangeWhenQuadsSwapOrNearlyAllOfTheScreenChanges) {
    const DrawList inOrder = Frame({{kRed, kLeft}, {kBlue, kRight}});
    EXPECT_EQ(ChangedPixels(inOrder, Frame({{kBlue, kRight}, {kRed, kLeft}}), kOutput), std::nullopt);
    EXPECT_EQ(ChangedPixels(Frame({{kGround, kWhole}}), Frame({{kRed, kWhole}}), kOutput), std::nullopt);
    // What is off the output, or a new picture's quad of the same place, counts as it should.
    EXPECT_THAT(ChangedPixels(inOrder, Frame({{kRed, kLeft}, {kBlue, kRight}, {kRed, {{300, 0}, {320, 20}}}}), kOutput),
                testing::Optional(testing::IsEmpty()));
    const auto repainted = ChangedPixels(inOrder, Frame({{kBlue, kLeft}, {kBlue, kRight}}), kOutput);
    ASSERT_TRUE(repainted);
    EXPECT_TRUE(Covers(*repainted, kLeft));
}

TEST(FrameDamageTest, AmbientMotionOfLessThanTheStepStaysWhereItWasDrawn) {
    const Rect nudged{{10.3f, 9.8f}, {40.3f, 39.8f}};
    const auto drifting = [](DrawList frame) {
        frame.batches[1].drifts = true;
        return frame;
    };
    const DrawList before = drifting(Frame({{kGround, kWhole}, {kRed, kLeft}}));
    DrawList after = drifting(Frame({{kGround, kWhole}, {kRed, nudged}}));
    EXPECT_THAT(ChangedPixels(before, after, kOutput, 0.5f), testing::Optional(testing::IsEmpty()));
    EXPECT_EQ(after.vertices[4].position, kLeft.min) << "drawn, and so kept, where it was";

    for (DrawList moved :
         {drifting(Frame({{kGround, kWhole}, {kRed, kMovedLeft}})),
          drifting(Frame({{kGround, kWhole}, {kBlue, nudged}})), Frame({{kGround, kWhole}, {kRed, nudged}})}) {
        const auto changed = ChangedPixels(before, moved, kOutput, 0.5f);
        ASSERT_TRUE(changed);
        EXPECT_TRUE(Covers(*changed, kLeft)) << "further, of another look, or not ambient";
        EXPECT_NE(moved.vertices[4].position, kLeft.min);
    }
}

TEST(FrameDamageTest, WhatChangesBehindAQuadThatStaysAndHidesItChangesNothing) {
    const Rect block{{0, 0}, {100, 100}};
    const QuadHides groundHides = [](const DrawBatch& batch, const Vertex*, const Rect&) {
        return batch.picture == kGround;
    };
    DrawList after = Frame({{kRed, kMovedLeft}, {kGround, block}});
    EXPECT_THAT(ChangedPixels(Frame({{kRed, kLeft}, {kGround, block}}), after, kOutput, 0, groundHides),
                testing::Optional(testing::IsEmpty()));
    DrawList inFront = Frame({{kGround, block}, {kRed, kMovedLeft}});
    const auto changed = ChangedPixels(Frame({{kGround, block}, {kRed, kLeft}}), inFront, kOutput, 0, groundHides);
    ASSERT_TRUE(changed);
    EXPECT_TRUE(Covers(*changed, kLeft) && Covers(*changed, kMovedLeft));
}

/// A window after these frames: one without a screen, which keeps its pixels between frames, or a real X11 window,
/// which need not, and draws into a texture that keeps them.
struct Shown {
    Shown(const std::vector<DrawList>& frames, const char* videoDriver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
        const SdlVideo video;
        SdlRenderer renderer(kOutput, SDL_WINDOW_HIDDEN);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        for (const DrawList& frame : frames) renderer.Present(frame);
        EXPECT_TRUE(renderer.ReadFrame(given) && renderer.ReadWindow(held));
        keeps = renderer.WindowKeepsPixels();
    }

    /// What it was given to show last, and what it holds now.
    std::vector<uint32_t> given, held;
    /// Whether it was found to keep its pixels after showing them.
    bool keeps = false;
};

// A frame in which little moved redraws only that over the last: what is shown must be what drawing the frame whole
// shows, pixel for pixel, in either kind of window.
TEST(FrameDamageTest, AFrameDrawnOverTheLastIsTheFrameDrawnWhole) {
    const DrawList before = Frame({{kGround, kWhole}, {kRed, kLeft}, {kBlue, {{30, 20}, {60, 50}}}, {kBlue, kRight}});
    const DrawList after =
        Frame({{kGround, kWhole}, {kRed, kMovedLeft}, {kBlue, {{30, 20}, {60, 50}}}, {kRed, {{140, 190}, {171, 223}}}});
    ASSERT_TRUE(ChangedPixels(before, after, kOutput).has_value());
    const std::vector<uint32_t> whole = Shown({after}, "offscreen").given;
    EXPECT_EQ(Shown({before, after}, "offscreen").given, whole);
    EXPECT_NE(Shown({before}, "offscreen").given, whole);

    const VirtualDisplay display;
    EXPECT_EQ(Shown({after}, "x11").given, whole);
    EXPECT_EQ(Shown({before, after}, "x11").given, whole);
    EXPECT_EQ(Shown({before, after, after}, "x11").given, whole);
    // This server's window keeps its pixels, so it is given only what changed, once it has been seen to; the patch
    // that told is put right in the frame after, even one that is the same.
    for (const std::vector<DrawList>& frames :
         {std::vector{after, after, after}, {before, after, before, after}, {after, before, before, after}}) {
        const Shown shown(frames, "x11");
        EXPECT_TRUE(shown.keeps);
        EXPECT_EQ(shown.held, whole);
    }
}

// What moves behind an opaque quad is not drawn again, and what shows through a clear pane in one is.
TEST(FrameDamageTest, AFrameDrawnOverTheLastBehindOpaqueQuadsIsTheFrameDrawnWhole) {
    const Rect pane{{0, 0}, {80, 80}};
    for (const PictureRef& front : {kGround, kWindow}) {
        const DrawList before = Frame({{kGround, kWhole}, {kRed, {{30, 30}, {50, 50}}}, {front, pane}});
        const DrawList after = Frame({{kGround, kWhole}, {kRed, {{32, 31}, {52, 51}}}, {front, pane}});
        EXPECT_EQ(Shown({before, after}, "offscreen").given, Shown({after}, "offscreen").given);
    }
    EXPECT_NE(Shown({Frame({{kGround, kWhole}, {kRed, {{30, 30}, {50, 50}}}, {kWindow, pane}})}, "offscreen").given,
              Shown({Frame({{kGround, kWhole}, {kRed, {{32, 31}, {52, 51}}}, {kWindow, pane}})}, "offscreen").given)
        << "the pane shows the move";
}

}  // namespace
}  // namespace lexmoor

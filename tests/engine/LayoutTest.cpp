/*
 * Checks where nodes and characters end up, what shapes look like as pixels, and when a change
 * asks for a new picture. Layout tests build nodes under the scene, call Step to let the layouts
 * settle and read sizes and positions back. Shape tests need no engine and look at single pixels
 * of a bitmap. Expected numbers follow from a canvas of 1080 by 1920 units with its origin in the
 * middle.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Shapes.h"
#include "support/EngineTest.h"

namespace lexmoor {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, ANodeKeepsItsPlaceInTheWorldUnderATurnedParent) {
    Node& corner = scene().AddChild("corner").Place(anchor::kTopRight, {}, {100, 100});
    // The top right corner lies at (540, 960) on the canvas, and 192 canvas units make one world
    // unit: 540 / 192 = 2.8125 and 960 / 192 = 5.
    EXPECT_NEAR(Distance(corner.WorldPosition(), {2.8125, 5}), 0, 1e-4);

    Node& turned = scene().AddChild("turned").Place(anchor::kLeft, {30, 40}, {300, 500}).SetRotation(70).SetScale(0.5f);
    const Rect before = corner.WorldBounds();
    // The new parent is turned by 70 degrees and halved in size, so the local placement has to be
    // recomputed to undo both.
    corner.SetParent(turned, Keep::WorldPlacement);
    EXPECT_NEAR(Distance(corner.WorldBounds().min, before.min), 0, 1e-4);
    EXPECT_NEAR(Distance(corner.WorldBounds().max, before.max), 0, 1e-4);
}

TEST_F(LayoutTest, NestedLayoutsFollowAChangeOfTextWithinTheFrame) {
    Node& row = scene().AddChild("row");
    row.Add<StackLayout>(Axis::Horizontal, 20.f).fitWidth = true;
    Node& word = row.AddChild("word");
    Label& label = word.Add<Label>(u"I");
    word.Add<SizeFitter>(label, true, true);
    row.AddChild("gone").SetSize({500, 10}).SetActive(false);
    Node& last = row.AddChild("last").SetSize({100, 10});
    Step();

    // One step must carry the change through both levels: the fitter resizes the word, then the
    // row makes room for it.
    label.SetText(u"WIDER");
    Step();
    // 120 is the spacing of 20 plus the last node's 100. The inactive node adds neither its 500
    // nor a second gap.
    EXPECT_FLOAT_EQ(row.Size().x, label.PreferredSize().x + 120);
    EXPECT_FLOAT_EQ(last.LocalPosition().x, row.Size().x / 2 - 50);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndMirrors) {
    // Three cells of 100 and two gaps of 10 fill the width of 320 exactly, so the fourth cell
    // wraps. Two rows and one gap fill the 210 in height, which puts the row centres at 55 and
    // -55.
    Node& node = scene().AddChild("grid").SetSize({320, 210});
    GridLayout& grid = node.Add<GridLayout>(Vec2{100, 100}, Vec2{10, 10});
    for (int i = 0; i < 4; ++i) node.AddChild("cell");
    Step();
    EXPECT_EQ(node.Child(2).LocalPosition(), Vec2(110, 55));
    EXPECT_EQ(node.Child(3).LocalPosition(), Vec2(-110, -55));

    grid.rightToLeft = true;
    // The flag is assigned directly, so the grid has to be told that its arrangement is out of
    // date.
    grid.Invalidate();
    Step();
    EXPECT_EQ(node.Child(3).LocalPosition(), Vec2(110, -55));
}

TEST_F(LayoutTest, ALabelShrinksToFitAndKnowsWhereItsCharactersAre) {
    Label& label = scene().AddChild("label").SetSize({300, 100}).Add<Label>(u"A rather long title", 80.f);
    EXPECT_FALSE(label.Fits());
    EXPECT_TRUE(label.SetBestFit(20).Fits());
    // Fitting must not shrink the text further than needed: it still fills over nine tenths of the
    // 300 available.
    EXPECT_GT(label.TextRect().Width(), 270);

    label.SetText(u"<Color=#FF0000FF>AB</Color>");
    // Indices count the characters that show, not the markup: 0 is A, to the left of the middle,
    // and 1 is B.
    EXPECT_LT(label.CharacterRect(0).Centre().x, 0);
    EXPECT_GT(label.CharacterRect(1).Centre().x, 0);
    label.SetText(u"باب");
    // Arabic runs from right to left, so the first character in the string stands furthest right.
    EXPECT_GT(label.CharacterRect(0).Centre().x, label.CharacterRect(2).Centre().x);
}

TEST(RichTextTest, TakesTagsAndLeavesAllElse) {
    // A tag left open, like size in the second case, still makes a span. A closing tag without a
    // partner, a malformed value and a lone bracket stay in the text as they are.
    const struct {
        TextView markup;
        TextView plain;
        size_t spans;
    } cases[] = {
        {u"Swipe <color=\"#ea20bc\">CAT</color>!", u"Swipe CAT!", 1},
        {u"<b>a<size=40>b</b>c", u"abc", 2},
        {u"1 < 2 > 0 </color> <>", u"1 < 2 > 0 </color> <>", 0},
        {u"<color=#12>x<size=99999>y<", u"<color=#12>x<size=99999>y<", 0},
    };
    for (const auto& [markup, plain, spans] : cases) {
        const RichText text = ParseRichText(markup);
        EXPECT_EQ(ToUtf8(text.plain), ToUtf8(plain));
        EXPECT_EQ(text.spans.size(), spans) << ToUtf8(markup);
    }
    // Positions refer to the plain text, with the end exclusive: "Swipe " takes 0 to 5, so CAT
    // covers 6 up to 9.
    const TextSpan coloured{.begin = 6, .end = 9, .color = Color::Hex(0xea20bc)};
    EXPECT_EQ(ParseRichText(cases[0].markup).spans.at(0), coloured);
}

TEST(ShapesTest, AHoleIsClearAlongItsTurnedLength) {
    const Bitmap sheet = SheetWithHoles(Rect::Around({}, {100, 100}), {{{}, {100, 20}, 10, 45}})->Rasterize(1);
    // Pixel (75, 25) is 25 off the middle both ways, about 35 along the diagonal and so within the
    // hole's half length of 50. Pixel (25, 25) is as far out on the other diagonal, well beyond
    // the half width of 10.
    EXPECT_EQ(sheet.pixels[25 * 100 + 75], 0);
    EXPECT_EQ(sheet.pixels[25 * 100 + 25], 0xffffffff);
}

// The copy is drawn at two pixels to the deviation, and a full-screen picture must not darken towards its edges.
TEST(ShapesTest, ABlurredPictureIsSmallSoftAndKeepsItsEdges) {
    const PictureRef sheet = SheetWithHoles(Rect::Around({}, {200, 100}), {{{}, {60, 40}}});
    const Bitmap blurred = Blurred(sheet, 10)->Rasterize(2);
    // Two pixels to a deviation of 10 make one pixel for 5 units, so 200 by 100 becomes 40 by 20,
    // whatever scale is passed to Rasterize.
    ASSERT_EQ(blurred.width, 40);
    ASSERT_EQ(blurred.height, 20);
    for (const int corner : {0, 39, 19 * 40, 20 * 40 - 1}) EXPECT_EQ(blurred.pixels[corner], 0xffffffff) << corner;
    // The shift leaves the alpha. Column 14 is 6 pixels or 30 units left of the middle, right on
    // the edge of the hole that is 60 wide, so it must be partly clear.
    const uint32_t middle = blurred.pixels[10 * 40 + 20] >> 24, rim = blurred.pixels[10 * 40 + 14] >> 24;
    EXPECT_LT(middle, 0x40);
    EXPECT_GT(rim, middle);
    EXPECT_LT(rim, 0xff);
}

TEST_F(LayoutTest, OnlyAChangeThatShowsAsksForAFrame) {
    Image& shown = scene().AddChild("shown").SetSize({50, 50}).Add<Image>(kBlack, 10.f);
    Node& asleep = scene().AddChild("asleep").SetActive(false);
    Step();
    // Painting settles the request for a frame that building the scene caused; without it the
    // check below would see that one.
    engine().Paint();

    // The colour is the one it already has, and the node moved next is inactive, so neither alters
    // the picture.
    shown.SetColor(kBlack);
    asleep.SetPosition({5, 5});
    Step();
    EXPECT_FALSE(engine().NeedsDrawing());
    shown.SetAlpha(0.5f);
    EXPECT_TRUE(engine().NeedsDrawing());
}

}  // namespace
}  // namespace lexmoor

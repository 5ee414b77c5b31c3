/*
 * Checks text layout and drawing on real fonts: glyph coverage, line height, centring, wrapping,
 * right-to-left indexes, coloured spans and the layout cache. Layouts come from one shared shaper,
 * and most checks compare their reported boxes with the pixels they rasterize. Size takes in a
 * margin round the text, while TextSize and CharacterRect leave it out, so pixel positions must be
 * shifted by the margin before the two are compared.
 */
#include <gmock/gmock.h>

#include "platform/desktop/text/PangoShaper.h"
#include "support/TestPlatform.h"

namespace lexmoor {
namespace {

auto LayOut(const TextRequest& request) { return SharedShaper().LayOut(request); }

/// The box around the pixels that `matches` accepts.
Rect Ink(const Bitmap& bitmap, const std::function<bool(uint32_t)>& matches = std::identity()) {
    // Starts inside out, from the far corner to the origin, so it counts as empty until a pixel
    // matches and stays empty if none does.
    Rect ink{{bitmap.width, bitmap.height}, {}};
    for (int i = 0; i < std::ssize(bitmap.pixels); ++i) {
        const Vec2 corner{i % bitmap.width, i / bitmap.width};
        if (!matches(bitmap.pixels[i])) continue;
        ink = (ink.IsEmpty() ? Rect{corner, corner} : ink).Including(corner).Including(corner + Vec2{1, 1});
    }
    return ink;
}

TEST(PangoShaper, EveryScriptHasItsGlyphsOneLineHeightAndRoomForItsInk) {
    const TextStyle style{.size = 60,
                          .outlineColor = kBlack,
                          .outlineWidth = 5,
                          .shadowColor = kBlack,
                          .shadowOffset = {0, -6},
                          .shadowBlur = 8};
    for (const Text text : {u"ÅŐŁßẞjÆ", u"ЁЙщ", u"ที่ปู่ญี่", u"हिंदी कृष्ण", u"أُغنيةٍ", u"ことば、漢字ー"}) {
        SCOPED_TRACE(ToUtf8(text));
        const auto layout = LayOut({.text = text, .style = style});
        EXPECT_FALSE(layout->HasMissingGlyph());
        // A line is 1.2 times the type size, 60 * 1.2 = 72, whatever script it holds.
        EXPECT_FLOAT_EQ(layout->TextSize().y, 72);
        const Bitmap bitmap = layout->Rasterize(1);
        EXPECT_FALSE(Ink(bitmap).IsEmpty());
        EXPECT_TRUE((Rect{{}, layout->Size()}.Grown(-1).Contains(Ink(bitmap))));
    }
    // Shows that a missing glyph is reported at all, without which the checks above would prove
    // nothing.
    EXPECT_TRUE(LayOut({.text = u"한"})->HasMissingGlyph());
}

TEST(PangoShaper, CapitalsAreCentredAtEveryScale) {
    const auto layout = LayOut({.text = u"H", .style = {.size = 100}});
    for (const float scale : {0.37f, 2.f}) {
        const Rect ink = Ink(layout->Rasterize(scale));
        EXPECT_LT(Distance(ink.Centre(), layout->Size() * scale / 2), 1);
        EXPECT_NEAR(ink.Height(), 72 * scale, 2.5f);
    }
}

TEST(PangoShaper, LoneVowelSignsStandAloneInTheMiddleOfTheirBox) {
    const TextStyle style{.size = 100};
    for (const Text sign : {u"ि", u"ं", u"ू", u"ो", u"्"}) {
        SCOPED_TRACE(ToUtf8(sign));
        const auto alone = LayOut({.text = sign, .style = style});
        // A shaper's dotted circle is a full letter wide; a sign that sits above, below or after one is narrower.
        // (The i sign before its letter takes the shape that spans a wide one, so it has no such measure.)
        const float withCircle = LayOut({.text = u"\u25cc" + Text(sign), .style = style})->TextSize().x;
        if (sign != u"ि") {
            EXPECT_LT(alone->TextSize().x, withCircle * 0.6f);
        }
        EXPECT_FALSE(alone->HasMissingGlyph());
        const Rect ink = Ink(alone->Rasterize(1));
        EXPECT_FALSE(ink.IsEmpty());
        EXPECT_NEAR(ink.Centre().x, alone->Size().x / 2, 2);
        EXPECT_FLOAT_EQ(alone->CharacterRect(0).min.x, 0);
    }
}

TEST(PangoShaper, WrapsBetweenWordsOnlyAndAlignsLines) {
    EXPECT_EQ(LayOut({.text = u"Unbreakable", .wrapWidth = 50})->LineCount(), 1);
    const auto layout = LayOut({.text = u"Wonderful is\n\nit", .style = {.align = TextAlign::Right}, .wrapWidth = 260});
    EXPECT_EQ(layout->LineCount(), 4);
    // Wonderful ends at index 8 and is at 11; the two line breaks are 12 and 13, with an empty
    // line between them, so the last letter is 15.
    for (const int lastOfLine : {8, 11, 15})
        EXPECT_NEAR(layout->CharacterRect(lastOfLine).max.x, layout->TextSize().x, 0.1);
    EXPECT_FLOAT_EQ(layout->CharacterRect(15).max.y, layout->TextSize().y);
}

TEST(PangoShaper, IndexesAreLogicalAndSpansColourOnlyTheirLetters) {
    const auto arabic = LayOut({.text = u"كتب"});
    // Index 0 is the first letter read, which stands rightmost in Arabic.
    EXPECT_NEAR(arabic->CharacterRect(0).max.x, arabic->TextSize().x, 0.1);
    EXPECT_NEAR(arabic->CharacterRect(2).min.x, 0, 0.1);
    const TextSpan second{.begin = 1, .end = 2, .color = Color::Hex(0xff0000)};
    // Neither the spacing nor a colour change inside the word may widen it, as its letters are
    // joined.
    EXPECT_NEAR(LayOut({u"كتب", {second}, {.letterSpacing = 20}})->TextSize().x, arabic->TextSize().x, 0.1);

    const auto spanned = LayOut({u"ЖНЖ", {second}});
    const Vec2 margin{spanned->Margin(), spanned->Margin()};
    // Only full red counts, which leaves out the blended pixels at the letter's edges.
    const Rect red = Ink(spanned->Rasterize(1), [](uint32_t pixel) { return pixel == 0xffff0000; });
    EXPECT_FALSE(red.IsEmpty());
    EXPECT_TRUE(spanned->CharacterRect(1).Contains(Rect{red.min - margin, red.max - margin}));
}

TEST(PangoShaper, SharesLayoutsInUseAndForgetsOldOnes) {
    const auto used = LayOut({.text = u"A"}), forgotten = LayOut({.text = u"B"});
    // Asking for A on each turn keeps it recent while the numbers push B out. The test still holds
    // the old B, so a new layout cannot reuse its address and pass for it.
    for (size_t i = 0; i < PangoShaper::kLayoutsKept; ++i) {
        LayOut({.text = ToText(i)});
        ASSERT_EQ(LayOut({.text = u"A"}), used);
    }
    EXPECT_NE(LayOut({.text = u"B"}), forgotten);
}

}  // namespace
}  // namespace lexmoor

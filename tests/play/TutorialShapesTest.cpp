/*
 * Checks the numbers behind the tutorial overlays: the size and offset of the hole around a word,
 * the scale of the wheel panel, the wheel letters that spell a word and the place of the bonus
 * tip. The expected shapes are worked out for cells of 100.
 */
#include <gmock/gmock.h>

#include "matching/WordGestureReceiverCross.h"
#include "play/tutorials/GuideAnim.h"
#include "play/tutorials/GuideAnimC.h"
#include "play/tutorials/ToolGuides.h"

namespace lexmoor {
namespace {

constexpr float kKey = 100;

// The caller's text names the case, since failures are reported at these same two lines whoever
// calls.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST(TutorialShapes, AHoleFitsItsWordInEachDirection) {
    struct Case {
        int letters, dir;
        Vec2 size, offset;
        bool lower;
    };
    const Case cases[] = {
        // Across, three letters: 298 by 95 with the margin, starting 49 before the first cell.
        {3, 1, {298, 95}, {-49, 0}, false},
        {3, 1, {298, 95}, {-49, -2}, true},
        {3, 3, {298, 95}, {49, -2}, true},
        {4, 2, {398, 95}, {0, 50}, false},
        {4, 4, {398, 95}, {0, -50}, false},
        // A diagonal is longer by the root of two.
        {3, 5, {382.26f, 95}, {-35, 33}, false},
        {3, 8, {382.26f, 95}, {35, -35}, false},
        {3, 0, {298, 95}, {0, 0}, false},
    };
    for (const auto& [letters, dir, size, offset, lower] : cases) {
        const std::string what = Format("{0} letters towards {1}", letters, dir);
        // The table counts a margin of 20 that CalcSizeNormal leaves out: three letters give 278
        // by 75, and 298 by 95 with it.
        ExpectNear(GuideAnim::CalcSizeNormal(letters, dir, kKey) + Vec2{20, 20}, size, what);
        ExpectNear(GuideAnim::LenOffsetNormal(dir, kKey, lower), offset, what);
    }
}

TEST(TutorialShapes, APathHoleSpansTwoCells) {
    ExpectNear(GuideAnim::CalcSizeTwist(1, kKey), {167, 75}, "across");
    ExpectNear(GuideAnim::CalcSizeTwist(6, kKey), {207.84f, 75}, "diagonal");
    ExpectNear(GuideAnim::LenOffsetTwist(4, kKey), {0, -55}, "up");
    ExpectNear(GuideAnim::LenOffsetTwist(7, kKey), {31, 20}, "down and back");
}

TEST(TutorialShapes, TheWheelPanelShrinksOnNarrowScreensAndForTheBanner) {
    EXPECT_FLOAT_EQ(GuideAnimC::PanelScale(false, 1, 0), 1);
    EXPECT_FLOAT_EQ(GuideAnimC::PanelScale(false, 0.75f, 0), 0.9f);
    EXPECT_FLOAT_EQ(GuideAnimC::PanelScale(true, 1, 150), 0.975f);
    // Here 0.9 * 1920 - 140 = 1588, which over 1.82 is about 872.5, and against 858 the scale
    // comes to about 0.99.
    EXPECT_NEAR(GuideAnimC::PanelScale(true, 0.9f, 0), 0.975f * (0.9f * 1920 - 140) / 1.82f / 858, 1e-5f);
    EXPECT_FLOAT_EQ(GuideAnimC::PanelScale(true, 0.7f, 300), 0.8f);
}

TEST(TutorialShapes, ADoubledLetterIsDrawnFromTwoWheelLetters) {
    std::vector<WordGestureReceiverCross> letters(4);
    for (size_t index = 0; index < letters.size(); ++index) letters[index].character = u"LOTO"[index];
    std::vector<WordGestureReceiverCross*> wheel;
    // The wheel points into letters, which must not grow after this.
    for (auto& letter : letters) wheel.push_back(&letter);

    // The wheel is searched from its start and each letter is used once, so the two O's are those
    // at 1 and 3.
    EXPECT_THAT(GuideAnimC::LettersFor(u"TOO", wheel), testing::ElementsAre(&letters[2], &letters[1], &letters[3]));
    // Case makes no difference to the match.
    EXPECT_THAT(GuideAnimC::LettersFor(u"tool", wheel),
                testing::ElementsAre(&letters[2], &letters[1], &letters[3], &letters[0]));
    // A letter that the wheel lacks, or has too few of, has none.
    EXPECT_THAT(GuideAnimC::LettersFor(u"LOOT", wheel), testing::SizeIs(4));
    EXPECT_THAT(GuideAnimC::LettersFor(u"TOOT", wheel), testing::SizeIs(3));
}

TEST(TutorialShapes, TheBonusTipSitsOverTheBanner) {
    ExpectNear(BonusWordGuide::ContainerPosition(0), {0, 88.3f}, "no banner");
    // A banner of 150 lifts the tip by 205.8 - 88.3 = 117.5, less than its own height.
    ExpectNear(BonusWordGuide::ContainerPosition(150), {0, 205.8f}, "banner");
}

}  // namespace
}  // namespace lexmoor

/*
 * Checks the layout and text rules of a clue board: packing chips into rows, keying them, sizing
 * bands and rows, scrolling to an item, choosing the next clue and framing pair clues. The
 * functions are fed plain numbers and texts, so the tests share no state and need no order.
 * Several inputs sit just either side of a limit, so a small change of a constant fails here.
 */
#include <gmock/gmock.h>

#include "panels/puzzle/ClueBoardPlan.h"

namespace lexmoor::clues {
namespace {

using testing::ElementsAre;

TEST(ClueBoard, ChipsFillARowUpToItsWidthAndAWideOneOpensItsOwn) {
    EXPECT_THAT(PackRows({400, 400, 100}), ElementsAre(0, 0, 1));
    EXPECT_THAT(PackRows({850, 120, 120}), ElementsAre(0, 1, 1));
    // Too wide even for an empty row: the row before it stays empty, and so does nothing else beside it.
    EXPECT_THAT(PackRows({860, 100}), ElementsAre(1, 2));
    EXPECT_TRUE(PackRows({}).empty());
}

TEST(ClueBoard, ChipsAreKeyedSoThatOnlyTheirAnswersMatch) {
    const std::vector<Text> items{u"KITTEN", u"Cat", u"PUPPY", u"dOg"};
    // KITTEN and PUPPY are keyed by their positions, 0 and 2, so their own spelling does not match
    // them; Cat and dOg are keyed in upper case.
    EXPECT_THAT(ChipKeys(kLabels, items), ElementsAre(u"0", u"CAT", u"2", u"DOG"));
    EXPECT_THAT(ChipKeys(kGaps, items), ElementsAre(u"KITTEN", u"CAT", u"PUPPY", u"DOG"));
    EXPECT_THAT(ChipKeys(kPairs, items), ElementsAre(u"KITTEN", u"Cat", u"PUPPY", u"dOg"));
    EXPECT_TRUE(HasForm(kGuess) && HasForm(kPairs));
    for (const int type : {0, 2, 8, 9, 11, -1}) EXPECT_FALSE(HasForm(type)) << type;
}

TEST(ClueBoard, TheTitleBandFitsTheTypeAndTheChipsWindowOpensBelowIt) {
    struct Case {
        int type, rows;
        float titleBottom, resting;
    };
    const Case cases[] = {
        {kGuess, 1, 170, 0}, {kPrompts, 3, 100, 0}, {kPrompts, 4, 145, 0}, {kLabels, 2, 145, 0},
        {kClues, 2, 220, 0}, {kClues, 3, 220, 20},  {kPairs, 0, 145, 0},
    };
    for (const auto& [type, rows, titleBottom, resting] : cases) {
        const Band band = BandOf(type, rows);
        EXPECT_EQ(band.titleBottom, titleBottom) << type << " " << rows;
        EXPECT_GE(band.viewportTop, band.titleBottom) << type << " " << rows;
        EXPECT_EQ(RestingOffset(type, rows), resting) << type << " " << rows;
    }
    // Every row and the room round them; type 10's rows are its pairs.
    EXPECT_EQ(RowsHeight(kGaps, 0), 0);
    // Two rows have one gap between them, while no rows at all take no height, not even the room
    // above and below.
    EXPECT_EQ(RowsHeight(kGaps, 2), kRowsTop + 2 * 60 + kRowGap + kRowsBottom);
    EXPECT_EQ(RowsHeight(kPairs, 3), kRowsTop + 3 * kPairHeight + 2 * kRowGap + kRowsBottom);
    EXPECT_EQ(RowsHeight(kClues, 3), kRowsTop + 3 * 60 + 2 * kRowGap + kRowsBottom + 20);
    EXPECT_EQ(RowHeight(kPrompts), 110);
    EXPECT_EQ(RowHeight(kLabels), 70);
    EXPECT_EQ(RowHeight(kGuess), 60);
    EXPECT_EQ(RowHeight(42), 60);
}

TEST(ClueBoard, AFindScrollsOnlyWhenItsItemIsOutOfTheWindowsMiddle) {
    const Window window{.offset = 0, .height = 200, .contentHeight = 600};
    // Centred is 100 deep; the threshold is half the window, less 0.4 of a 60-high row.
    EXPECT_FALSE(window.NeedsScroll(100, 60, 0.4f));
    // The limit is 200 / 2 - 0.4 * 60 = 76 from the centre at 100: 175 is 75 away and stays, 177
    // is 77 away and scrolls.
    EXPECT_FALSE(window.NeedsScroll(175, 60, 0.4f));
    EXPECT_TRUE(window.NeedsScroll(177, 60, 0.4f));
    EXPECT_TRUE(window.NeedsScroll(400, 60, 0.4f));

    // The offset is the item's place less half the window, 300 - 100 = 200, and is then clamped:
    // 50 - 100 rises to the least offset, 20, and 590 - 100 drops to 600 - 200 = 400.
    EXPECT_EQ(window.Centring(300, 20), 200);
    EXPECT_EQ(window.Centring(50, 20), 20);
    EXPECT_EQ(window.Centring(590, 0), 400);
    // A list shorter than its window rests at the least offset.
    EXPECT_EQ((Window{0, 200, 100}).Centring(90, 0), 0);
}

TEST(ClueBoard, TheNextClueIsTheFirstOpenOneAfterTheFoundOneElseTheLastOpenOne) {
    EXPECT_EQ(NextOpen({true, true, false, false}, 1), 2u);
    // No clue after 4 is open, so the choice falls back to the last open one, 2, not the first, 0.
    EXPECT_EQ(NextOpen({false, true, false, true, true}, 4), 2u);
    EXPECT_EQ(NextOpen({true, true, true}, 1), std::nullopt);
    EXPECT_FALSE(IsFar(100, 140, 50, 200));
    EXPECT_TRUE(IsFar(100, 190, 50, 200));
}

TEST(ClueBoard, CluesLoseTheirMarkAndPairsFrameTwoBlanks) {
    EXPECT_EQ(DescriptionText(u"- It purrs"), u"It purrs");
    EXPECT_EQ(DescriptionText(u"- "), u"");
    EXPECT_EQ(DescriptionText(u""), u"");

    const PairClue pair = PairClue::Of(u"CAT", u"FIRE&FISH");
    // FIRE and its space fill indexes 0 to 4, so the left blank starts at 5; three underscores and
    // three separating characters later, the right one starts at 11.
    EXPECT_EQ(pair.Unsolved(), u"FIRE ___ ; ___ FISH");
    EXPECT_EQ(pair.StartIndexLeft(), 5);
    EXPECT_EQ(pair.StartIndexRight(), 11);
    EXPECT_EQ(pair.Unsolved().substr(11, 3), u"___");
    const PairClue noRight = PairClue::Of(u"CAT", u"WILD");
    EXPECT_EQ(noRight.Unsolved(), u"WILD ___ ; ___ ");
}

}  // namespace
}  // namespace lexmoor::clues

/*
 * Checks how a ready-made puzzle grid is turned into a layout record, how large its cells are and
 * how uneven rows are repaired. Two helpers split a record by direction: entries with one are
 * found words, and those without are fillers. The tests can thus compare the places of words and
 * the leftover letters separately.
 */
#include <gmock/gmock.h>

#include "board/layout/LetterLayout_Puzzle.h"
#include "support/CapturedLog.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;

struct Placed {
    Text key;
    int x, y, dir;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> Words(const LayoutRecord& record) {
    std::vector<Placed> placed;
    for (const auto& [key, way] : record) {
        if (way.dir != kNoDirection) placed.push_back({key, way.x, way.y, way.dir});
    }
    return placed;
}

Text Fillers(const LayoutRecord& record) {
    Text letters;
    for (const auto& [key, way] : record) {
        if (way.dir == kNoDirection) letters += way.word;
    }
    return letters;
}

TEST(PuzzleLayout, EachWordTakesItsFirstPlaceInReadingOrder) {
    // TAC starts on the T that ends CAT and OX on the first O, though the last row also holds it; DOG is not in the
    // grid, and a word of one letter is never placed.
    const std::vector<Text> rows{u"XCAT", u"TAXA", u"OTAC", u"XBOX"};
    const LayoutRecord record = LetterLayout_Puzzle::ReadGrid(rows, {u"cat", u"TAC", u"DOG", u"OX", u"B"});

    // The lower-case cat is stored under its upper-case key, and the words keep the order in which
    // they were asked for.
    EXPECT_THAT(Words(record), ElementsAre(Placed{u"CAT", 1, 0, 1}, Placed{u"TAC", 3, 0, 2}, Placed{u"OX", 0, 2, 2}));
    // The nine cells that no word covers, row by row: X, then TAX, TA and BOX. Counting from 0,
    // number 6 is the B at x = 1 of the last row.
    EXPECT_EQ(Fillers(record), u"XTAXTABOX");
    ASSERT_NE(record.Find(u"Empty_6"), nullptr);
    EXPECT_EQ(record.Find(u"Empty_6")->word, u"B");
    EXPECT_EQ(record.Find(u"Empty_6")->x, 1);
    const LayoutRecord again = LetterLayout_Puzzle::ReadGrid(rows, {u"cat", u"TAC", u"DOG", u"OX", u"B"});
    EXPECT_EQ(Words(again), Words(record));
    EXPECT_EQ(again.Keys(), record.Keys());
}

TEST(PuzzleLayout, DiagonalsComeAfterTheStraightDirections) {
    const std::vector<Text> rows{u"AB", u"BB"};
    // AB can be read here to the right, downwards and diagonally, all from the same A, and
    // direction 1 wins. In the second grid only the diagonal spells it.
    EXPECT_THAT(Words(LetterLayout_Puzzle::ReadGrid(rows, {u"AB"})), ElementsAre(Placed{u"AB", 0, 0, 1}));
    const std::vector<Text> diagonal{u"AX", u"XB"};
    EXPECT_THAT(Words(LetterLayout_Puzzle::ReadGrid(diagonal, {u"AB"})), ElementsAre(Placed{u"AB", 0, 0, 5}));
}

TEST(PuzzleLayout, TheCellsShareTheBoardThatTheTypeLeaves) {
    // Six cells of 154 span 924, while type 7 leaves 824 to share. A 7 by 5 grid divides its 854
    // by seven.
    EXPECT_FLOAT_EQ(LetterLayout_Puzzle::CellSide({6, 6}, 0), 154);
    EXPECT_FLOAT_EQ(LetterLayout_Puzzle::CellSide({6, 6}, 7), 824.f / 6);
    EXPECT_FLOAT_EQ(LetterLayout_Puzzle::CellSide({7, 5}, 1), 854.f / 7);
    EXPECT_FLOAT_EQ(LetterLayout_Puzzle::CellSide({6, 6}, 42), 154);
    // A grid without cells must still give a positive side rather than a division by zero.
    EXPECT_GT(LetterLayout_Puzzle::CellSide({0, 0}, 1), 0);
}

TEST(PuzzleLayout, UnevenRowsAreLoggedThenCutOrPadded) {
    const CapturedLog log;
    // ABCD loses its last letter and AB gains one from the given alphabet, hence two log entries.
    EXPECT_THAT(LetterLayout_Puzzle::EvenRows({u"ABC", u"ABCD", u"AB", u"ABC"}, u"XYZ"),
                ElementsAre(u"ABC", u"ABC", u"ABZ", u"ABC"));
    EXPECT_EQ(log.Count("of the puzzle's grid"), 2);
    EXPECT_TRUE(LetterLayout_Puzzle::EvenRows({}, u"XYZ").empty());
}

}  // namespace
}  // namespace lexmoor

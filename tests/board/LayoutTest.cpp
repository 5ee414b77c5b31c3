/*
 * Checks how word boards are generated, sized, masked, saved and read back, along with the helpers
 * for word order, alphabets and round positions. Generated boards are tested as properties over
 * many seeds: Generate builds a record of words and fillers, Shown flattens it into letters by
 * cell, and a solver searches those letters for the words. Saved boards are tested on exact text,
 * because reading must accept a whole board and refuse a damaged one.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/RoundPositionCalculator.h"
#include "board/layout/CharacterStore.h"
#include "board/layout/LetterLayout_Daily.h"
#include "board/layout/LetterLayout_Normal.h"
#include "board/layout/StraightPlacer.h"
#include "data/LanguageType.h"
#include "support/CapturedLog.h"
#include "support/GridSolver.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;

constexpr TextView kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The same seed drives all the random choices, so a failing seed can be run again. Cells are
// blocked before the words are placed, and fillers come last to take what is left.
LayoutRecord Generate(const std::vector<Text>& words, GridSize size, uint64_t seed, std::vector<Point> blocked = {}) {
    Random random(seed);
    StraightPlacer placer(size, random);
    for (const Point cell : blocked) placer.Block(cell);
    placer.Place(words);
    return placer.FillEmpty(kAlphabet);
}

/// What a tray would show: the first entry to reach a cell decides it.
LetterGrid Shown(const LayoutRecord& record) {
    LetterGrid grid;
    for (const auto& [key, way] : record) {
        for (int i = 0; i < std::ssize(way.word); ++i) grid.emplace(way.CellOf(i), way.word[i]);
    }
    return grid;
}

// Walks the entries in record order and counts, for each, the cells that an earlier entry already
// took; insert reports false for those. The result is the highest count of a single entry, not the
// sum.
int MostCrossingsOfEarlierWords(const LayoutRecord& record) {
    std::set<Point> taken;
    int most = 0;
    for (const auto& [key, way] : record) {
        int crossings = 0;
        for (int i = 0; i < std::ssize(way.word); ++i) crossings += !taken.insert(way.CellOf(i)).second;
        most = std::max(most, crossings);
    }
    return most;
}

TEST(StraightLayout, EveryWordCanBeFoundInTheFinishedGrid) {
    const std::vector<Text> levels[] = {
        {u"CAT", u"DOG"},
        {u"SHELL", u"WAVE", u"SAND", u"FIN"},
        {u"BANANA", u"ANANAS", u"NANA", u"ANNA"},
        {u"LIGHTHOUSE", u"SEAWEED", u"ANCHOR", u"ISLAND", u"CORAL", u"WAVE", u"SAND", u"TIDE", u"CRAB", u"FIN"},
    };
    const CapturedLog log;
    std::set<int> directions;
    for (const std::vector<Text>& words : levels) {
        const GridSize size = LetterLayout_Normal::CalcPanelSize(words);
        for (int seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(ToUtf8(words.front()) + ", seed " + std::to_string(seed));
            const LayoutRecord record = Generate(words, size, seed);
            const LetterGrid grid = Shown(record);
            // Every cell must hold something, be it a word's letter or a filler.
            ASSERT_EQ(std::ssize(grid), size.CellCount());
            ASSERT_LE(MostCrossingsOfEarlierWords(record), 1);
            for (const Text& word : words) {
                // Only a word that was reported may be missing.
                if (!record.contains(word) && log.Has("没有任何摆放::" + ToUtf8(word))) continue;
                ASSERT_FALSE(FindStraight(grid, word).empty()) << ToUtf8(word);
                directions.insert(record.at(word).dir);
            }
        }
    }
    // Over all levels and seeds each of the eight directions must turn up at least once.
    EXPECT_THAT(directions, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // The four levels hold 2 + 4 + 4 + 10 = 20 words, and 150 seeds make 3,000, so fewer than one
    // word in a hundred may fail to find a place.
    EXPECT_LT(log.Errors().size(), 30u) << "of 3,000 words";
}

TEST(StraightLayout, TheFirstWordKeepsOffTheEdgeAndTheNextAwayFromIt) {
    for (int seed = 1; seed <= 50; ++seed) {
        const LayoutRecord record = Generate({u"HARBOURS", u"FIN"}, {10, 10}, seed);
        const PutWay &first = record.at(u"HARBOURS"), &second = record.at(u"FIN");
        for (int i = 0; i < 8; ++i) {
            // Subtracting one from both coordinates maps the inner cells 1 to 8 of the 10 by 10
            // board onto 0 to 7. A cell at x = 0 becomes -1 and one at x = 9 becomes 8, so both
            // fall outside.
            ASSERT_TRUE((GridSize{8, 8}.Contains(first.CellOf(i) - Point::One)));
            for (int j = 0; j < 3; ++j) {
                const Point gap = first.CellOf(i) - second.CellOf(j);
                // A sum of 0 is a shared cell and 1 is a neighbour along a row or column. A
                // diagonal neighbour has 2 and is allowed.
                ASSERT_GT(std::abs(gap.x) + std::abs(gap.y), 1);
            }
        }
    }
}

TEST(StraightLayout, AWordThatFitsNowhereIsReportedAndTheRestArePlaced) {
    const CapturedLog log;
    // Twelve letters cannot fit a 10 by 10 board in any direction, not even along the diagonal.
    // The repeated word adds neither a second entry nor an error.
    const LayoutRecord record = Generate({u"ENCYCLOPEDIA", u"ATLAS", u"ATLAS"}, {10, 10}, 1);
    EXPECT_THAT(log.Errors(), ElementsAre("没有任何摆放::ENCYCLOPEDIA"));
    // ATLAS covers 5 of the 100 cells, which leaves 95 fillers beside its one key.
    EXPECT_THAT(record.Keys(), testing::SizeIs(1 + 95));
    EXPECT_EQ(record.Keys()[0], u"ATLAS");
    EXPECT_EQ(record.Keys()[1], u"Empty_0");
}

TEST(StraightLayout, TheGridIsSizedToItsWords) {
    // Word lengths on the left, the expected board on the right. Two words of three letters still
    // get 5 by 6, and a word of twelve gets no more than 10 by 10, so a word can be longer than
    // its board.
    const std::pair<std::vector<int>, GridSize> cases[] = {
        {{5, 4, 4, 3}, {5, 6}}, {{8, 7, 7, 6, 6, 5, 5, 4}, {8, 9}}, {{3, 3}, {5, 6}}, {{10, 4, 4, 4, 4}, {10, 10}},
        {{12, 5}, {10, 10}},    {{4, 4, 3, 3, 3, 3, 3}, {6, 6}},
    };
    for (const auto& [lengths, size] : cases) {
        std::vector<Text> words;
        for (const int length : lengths) words.emplace_back(length, u'A');
        EXPECT_EQ(LetterLayout_Normal::CalcPanelSize(words), size) << testing::PrintToString(lengths);
    }
}

TEST(DailyLayout, AMaskIsReadFromTheBottomRowAndNoWordCrossesIt) {
    // The zero at index 1 is the barrier. Index 0 lies at x = 0 in the bottom row, y = 10.
    EXPECT_THAT(LetterLayout_Daily::BarriersOf("10"), ElementsAre(Point{1, 10}));
    // The zeros stand at indexes 98, 99 and 100. With nine cells to a row, 98 = 10 * 9 + 8 is x =
    // 8 in the eleventh row from the bottom, y = 0. The other two lie past the 99 cells and are
    // ignored.
    EXPECT_THAT(LetterLayout_Daily::BarriersOf(std::string(98, '1').append(3, '0')), ElementsAre(Point{8, 0}));

    std::string mask(99, '1');
    // Every seventh cell from 0 to 98 becomes a barrier, 15 in all.
    for (size_t i = 0; i < mask.size(); i += 7) mask[i] = '0';
    const std::vector<Point> barriers = LetterLayout_Daily::BarriersOf(mask);
    const std::vector<Text> words{u"ANCHOR", u"CORAL", u"SHELL", u"WAVE", u"FIN"};
    for (int seed = 1; seed <= 50; ++seed) {
        const LetterGrid grid = Shown(Generate(words, LetterLayout_Daily::kSize, seed, barriers));
        for (const Point barrier : barriers) ASSERT_EQ(grid.at(barrier), kBarrier);
        for (const Text& word : words) ASSERT_FALSE(FindStraight(grid, word).empty());
    }
}

TEST(SavedLayout, IsReadBackAsItWasWritten) {
    // Each entry is key, word, x, y and direction. The two words share the B at (1, 0), one
    // running right and the other down, and the filler takes the last free cell.
    const Text text = u"ÄB,ÄB,0,0,1;BC,BC,1,0,2;Empty_0,Z,0,1,0";
    // The level's words come in another order and one of them is absent from the text, yet the
    // board is accepted.
    const std::optional<LayoutRecord> record = ReadStraightLayout(text, {2, 2}, {u"BC", u"ÄB", u"UNPLACED"});
    ASSERT_TRUE(record);
    EXPECT_EQ(Shown(*record), (LetterGrid{{{0, 0}, u'Ä'}, {{1, 0}, u'B'}, {{0, 1}, u'Z'}, {{1, 1}, u'C'}}));
    EXPECT_EQ(WriteStraightLayout(*record), text);
}

TEST(SavedLayout, IsRefusedUnlessItIsAWholeBoardOfTheLevelsWords) {
    // Each row spoils a 2 by 2 board of AB and BC. In the hole, nothing covers (0, 1). Off the
    // grid, BC starts at x = 1 and would need x = 2. Far off the grid, x is the largest 32-bit
    // integer, so even one step right would overflow. The word given twice fills all four cells
    // without a clash, so the repetition itself must be noticed.
    const std::pair<const char*, TextView> damaged[] = {
        {"empty", u""},
        {"cut short", u"AB,AB,0,0,1;BC,BC,1,0,2;Empty_0,Z,0"},
        {"a hole", u"AB,AB,0,0,1;BC,BC,1,0,2"},
        {"not a number", u"AB,AB,x,0,1;BC,BC,1,0,2;Empty_0,Z,0,1,0"},
        {"no such direction", u"AB,AB,0,0,9;BC,BC,1,0,2;Empty_0,Z,0,1,0"},
        {"runs off the grid", u"AB,AB,0,0,1;BC,BC,1,0,1;Empty_0,Z,0,1,0;Empty_1,Z,1,1,0"},
        {"far off the grid", u"AB,AB,2147483647,0,1;BC,BC,1,0,2;Empty_0,Z,0,1,0"},
        {"words disagree", u"AB,AB,0,0,1;BC,BC,1,1,4;Empty_0,Z,0,1,0"},
        {"a foreign word", u"XB,XB,0,0,1;BC,BC,1,0,2;Empty_0,Z,0,1,0"},
        {"a word under another's key", u"AB,XB,0,0,1;BC,BC,1,0,2;Empty_0,Z,0,1,0"},
        {"a word twice", u"AB,AB,0,0,1;AB,AB,0,1,1"},
        {"a filler with no letter", u"AB,AB,0,0,1;BC,BC,1,0,2;Empty_0,,0,1,0"},
        {"a filler first", u"Empty_0,Z,0,1,0;AB,AB,0,0,1;BC,BC,1,0,2"},
    };
    for (const auto& [fault, text] : damaged) EXPECT_FALSE(ReadStraightLayout(text, {2, 2}, {u"AB", u"BC"})) << fault;
}

// Saved boards are kept or thrown away by these two, so neither may ever change.
TEST(LetterLayout, TheOrderOfWordsAndTheirHashAreFixed) {
    // Longest first, and words of equal length keep their order: bbbbb stays before ddddd and aaa
    // before eee. An unstable sort would break this.
    std::vector<Text> words{u"aaa", u"bbbbb", u"cccc", u"ddddd", u"eee"};
    LetterLayout::LengthSort(words);
    EXPECT_THAT(words, ElementsAre(u"bbbbb", u"ddddd", u"cccc", u"aaa", u"eee"));

    // The word list is static and the hash is computed from it, so it is cleared afterwards to
    // leave nothing for other tests.
    LetterLayout::words = {u"foo", u"bar"};
    EXPECT_EQ(static_cast<uint32_t>(LetterLayout::GetLevelHash()), 0xbf9cf968);
    LetterLayout::words.clear();
}

TEST(LetterLayout, WordRandomVariesButLeavesTheFirstWordLast) {
    Random random;
    std::set<Text> orders;
    // Collecting the results in a set leaves just the distinct orders. Both arrangements of b and
    // c must appear within fifty draws, with a last in each.
    for (int i = 0; i < 50; ++i) orders.insert(Join(LetterLayout::WordRandom({u"a", u"b", u"c"}, random), u""));
    EXPECT_THAT(orders, ElementsAre(u"bca", u"cba"));
}

TEST(CharacterStore, FillersLookLikeTheLettersOfWords) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const TextView alphabet = CharacterStore::AlphabetOf(LanguageType(language));
        // Upper-casing must change nothing, and the set below must be as large as the alphabet,
        // which rules out repeated letters.
        EXPECT_EQ(ToUpper(alphabet), alphabet) << language;
        EXPECT_EQ(std::set(alphabet.begin(), alphabet.end()).size(), alphabet.size()) << language;
    }
}

TEST(RoundPositionCalculator, GoesAnticlockwiseFromTheTop) {
    const std::vector<Vec2> positions = RoundPositionCalculator::positionForItemCount(4);
    ASSERT_EQ(positions.size(), 4u);
    // The top is (0, 1), so y grows upwards, and the second of four positions is on the left.
    // Going clockwise would put it at (1, 0). The small tolerance absorbs rounding.
    EXPECT_LT(Distance(positions[0], {0, 1}) + Distance(positions[1], {-1, 0}), 1e-5);
}

}  // namespace
}  // namespace lexmoor

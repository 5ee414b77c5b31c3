/*
 * Checks boards whose words run through neighbouring cells and may cross: that generated ones are
 * whole and can be swiped, how large their grid is, how fixed boards take given words, and how a
 * board is written as text and read back. The helpers build a board from a seed and count the
 * cells its words share. GridOfPaths turns a record into cells and letters, and FindSnake then
 * searches those without the recorded paths. Seeds stand in the code, so a board that fails can be
 * built again.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/layout/LetterLayout_Twist.h"
#include "board/layout/TwistPlacer.h"
#include "support/CapturedLog.h"
#include "support/GridSolver.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;

constexpr TextView kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Counts a letter once for each word it stands in, so BIRD, GOAT and BAT give 11 even when they
// cross on the board.
int Letters(const std::vector<Text>& words) {
    int letters = 0;
    for (const Text& word : words) letters += static_cast<int>(word.size());
    return letters;
}

// One generator serves both WordRandom and the placer, so words, size and seed together fix the
// board. FillEmpty comes last because it gives letters to the cells that the words have left free.
LayoutRecord Generate(const std::vector<Text>& words, GridSize size, uint64_t seed) {
    Random random(seed);
    TwistPlacer placer(size, random);
    placer.Place(LetterLayout::WordRandom(words, random));
    return placer.FillEmpty(kAlphabet);
}

// Takes the sum of the path lengths less the number of distinct cells: BIRD and BAT crossing at
// their B are 7 letters on 6 cells, which gives 1. A cell used by three words counts twice.
int SharedCells(const LayoutRecord& record) {
    std::set<Point> cells;
    int letters = 0;
    for (const auto& [key, way] : record) {
        if (way.word.empty()) continue;
        cells.insert(way.path.begin(), way.path.end());
        letters += static_cast<int>(way.path.size());
    }
    return letters - static_cast<int>(cells.size());
}

TEST(TwistLayout, EveryPlacedWordCanBeSwipedOnTheFinishedGrid) {
    // The second level repeats letters within its words and has NANA inside BANANA. With 3 screens
    // and 100 seeds the five levels make 1,500 boards and 9,900 words to place.
    const std::vector<Text> levels[] = {
        {u"BIRD", u"GOAT", u"BAT"},
        {u"LEVEL", u"BANANA", u"ANNA", u"NANA"},
        {u"SHELL", u"WAVE", u"SAND", u"FIN", u"CRAB", u"TIDE"},
        {u"APPLE", u"PEAR", u"PLUM", u"LIME", u"FIG", u"KIWI", u"LEMON", u"GRAPE"},
        {u"LIGHTHOUSE", u"SEAWEED", u"ANCHOR", u"ISLAND", u"CORAL", u"WAVE", u"SAND", u"TIDE", u"CRAB", u"FIN",
         u"SHELL", u"OCEAN"},
    };
    CapturedLog log;
    int words = 0, placed = 0, shared = 0;
    for (const std::vector<Text>& level : levels) {
        for (int screenProp = 0; screenProp <= 2; ++screenProp) {
            const GridSize size = LetterLayout_Twist::CalcPanelSize(Letters(level), screenProp);
            for (int seed = 1; seed <= 100; ++seed) {
                SCOPED_TRACE(ToUtf8(level.front()) + ", screen " + std::to_string(screenProp) + ", seed " +
                             std::to_string(seed));
                // The log outlives the board, so a word left out on an earlier board would
                // otherwise be counted again below.
                log.Clear();
                const LayoutRecord record = Generate(level, size, seed);
                ASSERT_TRUE(IsWholeTwistBoard(record, size));
                const LetterGrid grid = GridOfPaths(record);
                ASSERT_EQ(std::ssize(grid), size.CellCount());
                for (const Text& word : level) {
                    ++words;
                    if (!record.contains(word)) {
                        // Left out, but never silently.
                        ASSERT_EQ(log.Count(ToUtf8(word)), 1) << ToUtf8(word);
                        continue;
                    }
                    ++placed;
                    ASSERT_FALSE(FindSnake(grid, word).empty()) << ToUtf8(word);
                }
                // Adds 1 for a board with a crossing, however many cells it shares.
                shared += SharedCells(record) > 0;
            }
        }
    }
    // Most words find room, and words often share a letter.
    EXPECT_GT(placed, words * 4 / 5) << placed << " of " << words;
    EXPECT_GT(shared, 300) << "boards with a shared cell, of 1,500";
}

TEST(TwistLayout, TheGridIsSizedToTheLettersAndTheScreen) {
    // A grid may have fewer cells than there are letters, since words can cross: 20 letters get 16
    // cells on screen 0, and 43 get 42 on screen 1. One more letter can change the grid on one
    // screen and not on another: 21 letters move screen 0 to 5 by 5 and leave screen 2 at 4 by 5.
    // Three letters still get 4 by 4.
    const struct {
        int letters, screenProp;
        GridSize size;
    } cases[] = {
        {20, 0, {4, 4}}, {20, 1, {4, 4}}, {20, 2, {4, 5}}, {21, 0, {5, 5}}, {21, 1, {4, 4}},
        {21, 2, {4, 5}}, {43, 0, {7, 7}}, {43, 1, {6, 7}}, {43, 2, {6, 8}}, {3, 0, {4, 4}},
    };
    for (const auto& [letters, screenProp, size] : cases) {
        EXPECT_EQ(LetterLayout_Twist::CalcPanelSize(letters, screenProp), size) << letters << " on " << screenProp;
    }
    // The same 6 by 7 grid gets keys of 162 with the flag set and 139 without it.
    EXPECT_EQ(LetterLayout_Twist::KeySizeOf({6, 7}, true), 162);
    EXPECT_EQ(LetterLayout_Twist::KeySizeOf({6, 7}, false), 139);
}

TEST(TwistLayout, AWordWithALetterThatFindsNoCellIsLeftOutAndTheRestArePlaced) {
    // Five different letters cannot snake through four cells.
    const CapturedLog log;
    Random random(3);
    TwistPlacer placer({2, 2}, random);
    placer.Place({u"ABCD", u"EFGHI"});
    const LayoutRecord record = placer.FillEmpty(kAlphabet);
    // ABCD takes the four cells, and the fillers keep their entry though nothing is left for them.
    EXPECT_THAT(record.Keys(), ElementsAre(u"ABCD", u"Empty"));
    EXPECT_THAT(log.Errors(), ElementsAre("EFGHI"));
    EXPECT_TRUE(IsWholeTwistBoard(record, {2, 2}));
}

TEST(TwistLayout, TheFirstLevelHasAFixedBoardWhereItsWordsFit) {
    Random random(1);
    const std::vector<int>& english = LetterLayout_Twist::EnglishGuide[0];
    const std::optional<LayoutRecord> board =
        LetterLayout_Twist::GuideBoard(english, {u"BIRD", u"GOAT", u"BAT", u"COW"}, random, kAlphabet);
    ASSERT_TRUE(board);
    // COW gets no entry, yet the board is still returned: a surplus word does not refuse it.
    EXPECT_THAT(board->Keys(), ElementsAre(u"BIRD", u"GOAT", u"BAT", u"Empty"));
    // BAT takes two diagonal steps, so cells that touch at a corner count as neighbours.
    EXPECT_THAT(board->at(u"BAT").path, ElementsAre(Point{1, 1}, Point{2, 2}, Point{1, 3}));
    EXPECT_EQ(board->at(u"Empty").path.size(), 16u);
    EXPECT_FALSE(FindSnake(GridOfPaths(*board), u"GOAT").empty());

    // Words that disagree where they meet, or that have more letters than the board has places for.
    EXPECT_FALSE(LetterLayout_Twist::GuideBoard(english, {u"BIRD", u"GOAT", u"BAY"}, random, kAlphabet));
    // BAY above differs from BAT in its last letter, which lies on the T of GOAT. BATS has a
    // fourth letter, and the guide has no cell for it.
    EXPECT_FALSE(LetterLayout_Twist::GuideBoard(english, {u"BIRD", u"GOAT", u"BATS"}, random, kAlphabet));
    EXPECT_FALSE(LetterLayout_Twist::GuideBoard({}, {u"BIRD", u"GOAT", u"BAT"}, random, kAlphabet));
    // An English guide takes words of another language too, as long as their lengths and crossings
    // fit.
    EXPECT_TRUE(LetterLayout_Twist::GuideBoard(LetterLayout_Twist::EnglishGuide[3], {u"GATO", u"OSO", u"ORCA"}, random,
                                               kAlphabet));
}

TEST(SavedTwistLayout, IsReadBackAsItWasWrittenEvenWithoutFillers) {
    // Entries are split by #. Each has its word, a colon, and its cells as letter and two
    // coordinates, split by semicolons; the entry with no word holds the fillers. B at 1,0 belongs
    // to both words. The word list passed in has another order and one word without an entry, and
    // neither matters.
    const Text text = u"ÄB:Ä,0,0;B,1,0#BC:B,1,0;C,1,1#:Z,0,1";
    const std::optional<LayoutRecord> record = ReadTwistLayout(text, {2, 2}, {u"BC", u"ÄB", u"UNPLACED"});
    ASSERT_TRUE(record);
    // Keys follow the text and not the word list. The fillers come back under an empty key, where
    // a generated board has Empty.
    EXPECT_THAT(record->Keys(), ElementsAre(u"ÄB", u"BC", u""));
    EXPECT_EQ(GridOfPaths(*record), (LetterGrid{{{0, 0}, u'Ä'}, {{1, 0}, u'B'}, {{0, 1}, u'Z'}, {{1, 1}, u'C'}}));
    EXPECT_EQ(WriteTwistLayout(*record), text);

    // Words that cover every cell leave the fillers' entry empty, and it is not written.
    LayoutRecord full = Generate({u"AB", u"CD"}, {2, 2}, 1);
    // Two words with no letter in common take all four cells.
    ASSERT_TRUE(full.at(u"Empty").path.empty());
    const Text fullText = WriteTwistLayout(full);
    // Looks for #: in the text, which is how a fillers' entry after a word would begin.
    EXPECT_EQ(fullText.find(u'#' + Text(1, u':')), Text::npos);
    const std::optional<LayoutRecord> readBack = ReadTwistLayout(fullText, {2, 2}, {u"AB", u"CD"});
    ASSERT_TRUE(readBack);
    // The order of the two words depends on the seed, so it is taken from the record. Its third
    // key, Empty, does not come back.
    EXPECT_THAT(readBack->Keys(), ElementsAre(full.Keys()[0], full.Keys()[1]));
    EXPECT_EQ(GridOfPaths(*readBack), GridOfPaths(full));
    // As it was once written, with an empty fillers' entry.
    EXPECT_TRUE(ReadTwistLayout(fullText + u"#:", {2, 2}, {u"AB", u"CD"}));
}

TEST(SavedTwistLayout, IsRefusedUnlessItIsAWholeBoardOfTheLevelsWords) {
    // ABA is among the level's words below, so the text with a cell twice is refused for that cell
    // and not as a foreign word. The doubled AB covers four cells with the right letters, so the
    // repeat alone refuses it. In the text with a hole, nothing covers 0,1.
    const std::pair<const char*, TextView> damaged[] = {
        {"empty", u""},
        {"a hole", u"AB:A,0,0;B,1,0#BC:B,1,0;C,1,1"},
        {"cut short", u"AB:A,0,0;B,1,0#BC:B,1,0;C,1,1#:Z,0"},
        {"not a number", u"AB:A,x,0;B,1,0#BC:B,1,0;C,1,1#:Z,0,1"},
        {"two letters in a cell", u"AB:A,0,0;B,1,0#BC:BC,1,0;C,1,1#:Z,0,1"},
        {"off the grid", u"AB:A,0,0;B,1,0#BC:B,1,0;C,1,2#:Z,0,1;Z,1,1"},
        {"a jump", u"AB:A,0,0;B,1,0#BC:B,1,0;C,3,0#:Z,0,1;Z,1,1"},
        {"a cell twice", u"ABA:A,0,0;B,1,0;A,0,0#:Z,0,1;Z,1,1"},
        {"letters that are not the word", u"AB:A,0,0;C,1,0#BC:B,1,0;C,1,1#:Z,0,1"},
        {"words disagree", u"AB:A,0,0;B,1,0#BC:B,0,0;C,1,1#:Z,0,1;Z,1,0"},
        {"a foreign word", u"XB:X,0,0;B,1,0#BC:B,1,0;C,1,1#:Z,0,1"},
        {"a word twice", u"AB:A,0,0;B,1,0#AB:A,0,1;B,1,1"},
        {"a filler first", u":Z,0,1#AB:A,0,0;B,1,0#BC:B,1,0;C,1,1"},
        {"no separator", u"AB;A,0,0;B,1,0"},
    };
    for (const auto& [what, text] : damaged) {
        EXPECT_FALSE(ReadTwistLayout(text, {2, 2}, {u"AB", u"BC", u"ABA"})) << what;
    }
}

}  // namespace
}  // namespace lexmoor

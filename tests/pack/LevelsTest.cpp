/*
 * Makes levels of each kind from made-up words and checks the rules that they must keep. Dice
 * seeded with fixed texts supply the words, so a run can be repeated exactly. Grid levels are
 * examined as they are made; wheels, crosswords, puzzles and links are first written as text and
 * read back by ParseLevels, which tests the written form too. The crossword tests rebuild the
 * board from the placed answers and then read its rows, columns and diagonals for words that
 * nobody placed.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "Fixtures.h"
#include "data/formats/LevelFormats.h"
#include "pack/levels/BoardFit.h"
#include "pack/levels/CrossLevels.h"
#include "pack/levels/GridLevels.h"
#include "pack/levels/LetterGrid.h"
#include "pack/levels/LinkLevels.h"
#include "pack/levels/PuzzleLevels.h"

namespace lexmoor::pack {
namespace {

// Counts the words of `a` that also stand in `b`.
std::size_t Shared(const Words& a, const Words& b) {
    return std::ranges::count_if(a, [&](const Word& word) { return std::ranges::count(b, word) > 0; });
}

// Each word holds itself, so a count above one means that another word holds it, forwards or
// backwards: TACK holds CAT. A word listed twice counts as nested too.
bool AnyNested(const Words& words) {
    return std::ranges::any_of(words, [&](const Word& word) {
        const Word backwards(word.rbegin(), word.rend());
        const auto holds = [&](const Word& w) { return w.find(word) != w.npos || w.find(backwards) != w.npos; };
        return std::ranges::count_if(words, holds) > 1;
    });
}

TEST(GridLevels, GrowVaryAndKeepApart) {
    Dice dice("themes");
    std::vector<Theme> themes;
    // So few letters make many words that lie inside one another.
    for (int n = 0; n < 90; ++n) themes.push_back({std::to_string(n), MadeUpWords(26, 3, 8, u"ABCDEF", dice), n < 35});
    const GridLevel first{{u"BIRD", u"GOAT", u"BAT"}, "0"};
    const auto levels = MakeGridLevels(first, themes, 400);

    ASSERT_EQ(levels.size(), 400U);
    EXPECT_EQ(levels[0].Line(), "BIRD;GOAT;BAT#0");
    EXPECT_EQ(levels[1].words.size(), 3U);
    EXPECT_EQ(levels[99].words.size(), 8U);
    // The same input must give the same levels, down to the last.
    EXPECT_EQ(levels.back().Line(), MakeGridLevels(first, themes, 400).back().Line());
    for (std::size_t at = 0; at < levels.size(); ++at) {
        const auto& [words, title] = levels[at];
        const std::size_t number = at + 1;
        EXPECT_FALSE(AnyNested(words)) << number;
        EXPECT_TRUE(number <= 100 || (words.size() >= 7 && words.size() <= 12)) << number;
        // From level 19 on, each level whose number leaves 3 when divided by 4 (19, 23, 27) needs
        // a plain theme. Titles are theme indices here, so they lead back to the theme, and 0 to
        // 34 are the plain ones.
        EXPECT_TRUE(number < 19 || number % 4 != 3 || themes[std::stoi(title)].plain) << number;
        for (std::size_t before = 0; before < at; ++before) {
            const GridLevel& earlier = levels[before];
            // These stop at the first failure, as about 80,000 pairs of levels are compared. A
            // title may return after 41 levels at the earliest.
            ASSERT_TRUE(earlier.title != title || at - before > 40) << number;
            // At most half of the longer list may be shared: 5 words between levels of 8 and 10.
            ASSERT_LE(2 * Shared(words, earlier.words), std::max(words.size(), earlier.words.size())) << number;
        }
    }

    std::map<std::string, int> titleUses;
    std::map<Word, int> wordUses;
    for (const auto& [words, title] : levels) {
        EXPECT_LE(++titleUses[title], 8) << title;
        for (const Word& word : words) EXPECT_LE(++wordUses[word], 15) << ToUtf8(word);
    }

    // Too few themes to keep within the limits still make every level, and the report says how far it falls short.
    themes.resize(45);
    // 45 themes used 8 times each make 360 levels, so 400 force at least one theme to a ninth use.
    const auto crowded = MakeGridLevels(first, themes, 400);
    EXPECT_EQ(crowded.size(), 400U);
    EXPECT_THAT(VarietyReport(crowded), testing::ContainsRegex("most uses of a theme ([9]|[1-9][0-9]) "));

    // Titles more than 40 levels apart need 41 themes, which 30 cannot give; here the maker
    // throws.
    themes.resize(30);
    EXPECT_THAT(FaultOf([&] { MakeGridLevels(first, themes, 400); }), testing::HasSubstr("run out"));
}

TEST(GridLevels, VarietyReportCountsThemesWordsAndRepeats) {
    std::vector<GridLevel> levels(300, {{u"CAT", u"DOG"}, "Pets"});
    levels.push_back({{u"CAT", u"HEN"}, "Pets"});
    levels.push_back({{u"CAT", u"OWL", u"EMU"}, "Birds"});
    // The last two levels ask five words after level 300. CAT in level 301 was asked under Pets
    // before; HEN is new, and CAT in level 302 comes under Birds for the first time. That is one
    // in five, or 20%.
    EXPECT_EQ(VarietyReport(levels),
              "levels 302\nthemes 2\ndistinct words 5\nmost uses of a theme 301 (Pets)\nmost uses of a word 302 (CAT)\n"
              "words after level 300 asked before under the same title 20%\n");
}

TEST(GridLevels, WordsThatThePlacerWouldDropAreTurnedDown) {
    EXPECT_TRUE(LeavesRoomOnBoard({u"CAT", u"HORSE", u"GOAT", u"DUCK"}));
    // Barely a third of the board, but the first word, laid along a diagonal, bars the way of the others.
    EXPECT_FALSE(LeavesRoomOnBoard({u"AAAAAAAAAA", u"BBBBBBBBBB", u"CCCCCCCCCC", u"DDDD"}));
}

// Words, ranks and wheels all draw from `dice`, so equal seeds give equal wheels and leave the
// dice in the same state for what follows.
std::vector<Wheel> TestWheels(Dice& dice) {
    CommonWords common;
    for (const Word& word : MadeUpWords(900, 3, 7, u"AEIOLNRSTDMP", dice)) common[word] = dice.Below(kRarestRank);
    return MakeWheels(common, 160, dice);
}

TEST(Wheels, GrowDifferAndSpellTheirAnswers) {
    Dice dice("wheels");
    const auto levels = ParseLevels(Mode::Connect, JoinLines(ConnectLines(TestWheels(dice), dice)));
    ASSERT_EQ(levels.size(), 160U);
    EXPECT_EQ(std::set(levels[0]->LevelName.begin(), levels[0]->LevelName.end()).size(), 3U);
    EXPECT_EQ(levels.back()->LevelName.size(), 7U);

    WordSet letterSets;
    for (const LevelRef& level : levels) {
        const Word& letters = level->LevelName;
        const Words& answers = level->puzzleItems;
        EXPECT_TRUE(letterSets.insert(LetterSet(letters)).second);
        EXPECT_LE(answers.size(), 12U);
        // The last answer uses as many letters as the wheel has.
        EXPECT_EQ(answers.back().size(), letters.size());
        EXPECT_TRUE(level->specialWord.empty() || std::ranges::count(answers, level->specialWord) == 1);
        // Wheels of fewer than six letters are exempt.
        EXPECT_TRUE(letters.size() < 6 || !ReadsRoundWheel(letters, answers.back())) << level->order;
        // The includes algorithm needs both sides sorted, so this relies on LetterSet giving its
        // letters in order.
        for (const Word& answer : answers) EXPECT_TRUE(std::ranges::includes(LetterSet(letters), LetterSet(answer)));
    }
}

/// The grid's rows and then its columns, with blanks in the empty cells.
Words CrosswordLines(const Varnel& level) {
    Words rows(level.rowLength, Word(level.columnLength, u' '));
    Words columns(level.columnLength, Word(level.rowLength, u' '));
    // Each letter goes into its row and its column. A word that leaves the grid makes at() throw.
    for (const auto& [word, top, left, direction] : level.PuzzleItems) {
        const bool down = direction == PuzzleDirection::Vertical;
        for (int at = 0; at < std::ssize(word); ++at) {
            const int row = top + at * down;
            const int column = left + at * !down;
            rows.at(row).at(column) = columns.at(column).at(row) = word[at];
        }
    }
    // Column c is found at index rowLength + c from here on.
    rows.insert(rows.end(), columns.begin(), columns.end());
    return rows;
}

/// The three-letter runs that the grid reads on its diagonals, either way, where two answers meet or pass.
std::set<Word> DiagonalRuns(const Varnel& level) {
    const Words rows = CrosswordLines(level);
    std::set<Word> runs;
    for (int row = 0; row + 2 < level.rowLength; ++row) {
        for (int column = 0; column < level.columnLength; ++column) {
            // Runs start at their top row and go down to the left or right; adding each one
            // reversed covers all four diagonal directions.
            for (const int step : {-1, 1}) {
                if (column + 2 * step < 0 || column + 2 * step >= level.columnLength) continue;
                Word run;
                for (int at = 0; at < 3; ++at) run += rows[row + at][column + at * step];
                // A run with an empty cell is no word on the board.
                if (run.find(u' ') != Word::npos) continue;
                runs.insert(run);
                runs.insert(Word(run.rbegin(), run.rend()));
            }
        }
    }
    return runs;
}

TEST(Crosswords, NoDiagonalReadsABlockedWord) {
    Dice free("cross");
    const auto wheels = TestWheels(free);
    std::set<Word> read;
    for (const LevelRef& record : ParseLevels(Mode::Cross, CrossDocument(wheels, BlockedWords::None(), free))) {
        read.merge(DiagonalRuns(*record->As<Varnel>()));
    }
    // Block a few dozen of the runs that the unchecked grids read, and none of them may be read again.
    Words chosen;
    // Every third run in sorted order is taken, up to 40, so the blocked words do not all begin
    // alike.
    for (int index = 0; const Word& run : read) {
        if (index++ % 3 == 0 && chosen.size() < 40) chosen.push_back(run);
    }
    // With too few words blocked, the check below would prove little.
    ASSERT_GE(chosen.size(), 20U);
    const BlockedWords blocked(JoinWords(chosen, "\n"));
    // The same seed makes the same wheels as above, so the blocked list is what differs between
    // the two documents.
    Dice checked("cross");
    for (const LevelRef& record : ParseLevels(Mode::Cross, CrossDocument(TestWheels(checked), blocked, checked))) {
        for (const Word& run : DiagonalRuns(*record->As<Varnel>())) {
            EXPECT_FALSE(blocked.Holds(run)) << ToUtf8(run) << " in level " << record->order;
        }
    }
}

TEST(Crosswords, EveryRunIsAnAnswerAndOnlyTheStarStandsApart) {
    Dice dice("cross");
    const auto levels = ParseLevels(Mode::Cross, CrossDocument(TestWheels(dice), BlockedWords::None(), dice));
    ASSERT_EQ(levels.size(), 160U);
    int stars = 0;
    for (const LevelRef& record : levels) {
        const Varnel& level = *record->As<Varnel>();
        EXPECT_LE(std::max(level.rowLength, level.columnLength), 10);
        const Words lines = CrosswordLines(level);
        Words runs = WordsOf(Join(lines, u" "));
        // A single letter is just a cell that no word crosses in that direction.
        std::erase_if(runs, [](const Word& run) { return run.size() == 1; });

        Words answers;
        for (const auto& [word, top, left, direction] : level.PuzzleItems) {
            answers.push_back(word);
            const bool down = direction == PuzzleDirection::Vertical;
            bool touches = false;
            for (int at = 0; at < std::ssize(word); ++at) {
                // This is the line that crosses the word at this letter: a row for a word going
                // down, a column for one going across. The blanks at both ends shift it by one, so
                // the neighbours of position p are at p and p + 2, and a word at the edge of the
                // grid needs no special case.
                const Word across = u' ' + lines[down ? top + at : level.rowLength + left + at] + u' ';
                touches |= across[down ? left : top] != u' ' || across[(down ? left : top) + 2] != u' ';
            }
            // The special word must stand clear of all others, and each other word must touch one.
            // If there is no special word, all must touch.
            EXPECT_EQ(touches, word != level.specialWord) << level.order;
        }
        // Compares counts as well, so letters that happen to line up as an extra run fail here.
        EXPECT_THAT(runs, testing::UnorderedElementsAreArray(answers)) << level.order;
        stars += !level.specialWord.empty();
    }
    EXPECT_THAT(stars, testing::AllOf(testing::Gt(20), testing::Lt(55)));
}

TEST(Puzzles, EachTypeHidesEachAnswerOnceAndNoLabel) {
    // CAT is read forwards in the first row and backwards in the third. EYE reads the same both
    // ways and still counts once.
    EXPECT_EQ(CountOccurrences({u"CATX", u"XAXA", u"TACX", u"EYEX"}, u"CAT"), 2);
    EXPECT_EQ(CountOccurrences({u"CATX", u"XAXA", u"TACX", u"EYEX"}, u"EYE"), 1);

    Dice dice("puzzles");
    std::vector<RiddleSet> sets, themes;
    for (int n = 0; n < 30; ++n) {
        // The references are taken anew in each turn, because a growing vector may move its
        // elements.
        RiddleSet& set = sets.emplace_back(RiddleSet{"Set " + std::to_string(n)});
        RiddleSet& theme = themes.emplace_back(RiddleSet{"Theme " + std::to_string(n), {}, true});
        for (const Word& word : MadeUpWords(24, 3, 7, kLatin, dice)) {
            // Every third label lies inside its own answer.
            const Word label = set.riddles.size() % 3 ? MadeUpWords(1, 3, 4, kLatin, dice)[0] : word.substr(0, 3);
            set.riddles.push_back({word, ToUtf8(label)});
            theme.riddles.push_back({word});
        }
    }
    const PuzzleSources sources{themes, sets, sets, sets, sets};
    const auto levels = ParseLevels(Mode::Puzzle, JoinLines(PuzzleLines(sources, {}, 70)));
    ASSERT_EQ(levels.size(), 70U);

    std::set<int> types;
    for (const LevelRef& record : levels) {
        const WordPuzzle& level = *record->As<WordPuzzle>();
        types.insert(level.type);
        const std::size_t columns = level.layout[0].size();
        EXPECT_TRUE(level.layout.size() >= 4 && level.layout.size() <= columns && columns <= 12);
        EXPECT_THAT(level.layout, testing::Each(testing::SizeIs(columns)));
        for (std::size_t at = 0; at < level.puzzleItems.size(); ++at) {
            const Word& item = level.puzzleItems[at];
            // In type 5, labels and answers take turns, starting with a label.
            const bool label = level.type == 5 && at % 2 == 0;
            // A label may not be on the board at all. An answer CATS with the label CAT would
            // break this, since placing the answer places the label.
            EXPECT_EQ(CountOccurrences(level.layout, ToUpper(item)), label ? 0 : 1) << level.order;
            // Answers of types 3 and 5 are not written all in capitals; everything else is.
            EXPECT_EQ(item != ToUpper(item), !label && (level.type == 3 || level.type == 5)) << level.order;
        }
    }
    EXPECT_THAT(types, testing::ElementsAre(1, 3, 4, 5, 6, 7, 10));
}

TEST(LinkLevels, NoWordHasASecondPlausiblePartner) {
    Dice dice("pairs");
    const Words words = MadeUpWords(240, 4, 6, kLatin, dice);
    std::vector<Pair> pairs;
    std::map<Word, int> fieldOf;
    for (int n = 0; n < 120; ++n) {
        // Four pairs in a row share a field: pairs 0 to 3 are in field 0, pairs 4 to 7 in field 1.
        pairs.push_back({words[2 * n], words[2 * n + 1], n / 4});
        fieldOf[words[2 * n]] = fieldOf[words[2 * n + 1]] = n / 4;
    }
    const Kinship sameInitial = [](const Word& a, const Word& b) { return a[0] == b[0]; };
    const auto levels = ParseLevels(Mode::Link, JoinLines(LinkLines("hot,cold", pairs, sameInitial, 240)));
    ASSERT_EQ(levels.size(), 240U);

    std::set<std::size_t> sizes;
    // The first level is the given hot and cold, which have no entry in fieldOf, so at() would
    // throw for them.
    for (const LevelRef& record : std::span(levels).subspan(1)) {
        const WordLink& level = *record->As<WordLink>();
        sizes.insert(level.pair.size());
        for (const Word& left : level.puzzleItems) {
            const auto plausible = [&](const Word& right) {
                return sameInitial(left, right) || fieldOf.at(ToUpper(left)) == fieldOf.at(ToUpper(right));
            };
            // The true partner shares the field and makes the one. A second pair of that field on
            // the level, or a wrong partner with the same initial, would make it two.
            EXPECT_EQ(std::ranges::count_if(level.pair, plausible), 1) << level.order;
        }
    }
    EXPECT_THAT(sizes, testing::ElementsAre(4, 5, 6, 7));
}

}  // namespace
}  // namespace lexmoor::pack

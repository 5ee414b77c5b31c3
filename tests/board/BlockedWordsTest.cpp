#include <gmock/gmock.h>

#include <map>

#include "board/layout/BlockedWords.h"
#include "board/layout/CharacterStore.h"
#include "board/layout/LetterLayout_Daily.h"
#include "board/layout/LetterLayout_Normal.h"
#include "board/layout/LetterLayout_Puzzle.h"
#include "board/layout/LetterLayout_Twist.h"
#include "board/layout/StraightPlacer.h"
#include "board/layout/TwistPlacer.h"
#include "data/DecryptLevelDataTool.h"
#include "data/LanguageType.h"
#include "data/formats/LevelFormats.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/resources/ResourceFolder.h"
#include "proof/Scale.h"
#include "support/CapturedLog.h"

namespace lexmoor {
namespace {

using testing::Optional;

/// A board of fillers only, row by row.
LayoutRecord Fillers(const std::vector<Text>& rows) {
    LayoutRecord record;
    int filler = 0;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) AddFiller(record, filler++, rows[y][x], {x, y});
    }
    return record;
}

/// The same with a word laid over it.
LayoutRecord WithWord(const std::vector<Text>& rows, const PutWay& word) {
    LayoutRecord record;
    record.Add(word.word, word);
    for (auto& [key, filler] : Fillers(rows)) record.Add(key, filler);
    return record;
}

int Opposite(int dir) {
    for (int other = kFirstDirection; other <= kLastDirection; ++other) {
        if (Point::Dirs[other] == -Point::Dirs[dir]) return other;
    }
    return kNoDirection;
}

TEST(BlockedWords, AreReadInEveryDirectionButNotInsideTheBoardsOwnWords) {
    const BlockedWords blocked("cat\nCATS\nOX\n");
    const GridSize size{5, 5};
    // CAT from the middle cell outwards, in each of the eight directions.
    for (int dir = kFirstDirection; dir <= kLastDirection; ++dir) {
        std::vector<Text> rows(5, u"XXXXX");
        for (int i = 0; i < 3; ++i) {
            const Point cell = Point{2, 2} + Point::Dirs[dir] * i;
            rows[cell.y][cell.x] = u"CAT"[i];
        }
        SCOPED_TRACE(dir);
        EXPECT_THAT(blocked.SpelledOn(Fillers(rows), size), Optional(Text(u"CAT")));
        // Where it is one of the board's words, or a part of one read either way, it is no fault.
        EXPECT_EQ(blocked.SpelledOn(WithWord(rows, {u"CAT", 2, 2, dir, 0}), size), std::nullopt);
        const Point last = Point{2, 2} + Point::Dirs[dir] * 2;
        EXPECT_EQ(blocked.SpelledOn(WithWord(rows, {u"TACO", last.x, last.y, Opposite(dir), 0}), size), std::nullopt);
    }

    const std::vector<Text> rows{u"XXXXX", u"XCATS", u"XXXXX", u"XOXXX", u"XXXXX"};
    // A word that holds only part of the run does not excuse the rest of it.
    EXPECT_THAT(blocked.SpelledOn(WithWord(rows, {u"CAT", 1, 1, 1, 0}), size), Optional(Text(u"CATS")));
    // Two letters are not a word.
    EXPECT_EQ(blocked.SpelledOn(Fillers({u"OXO", u"XXX", u"OXO"}), {3, 3}), std::nullopt);
    EXPECT_TRUE(BlockedWords("").empty());
}

/// Rude enough for a fixture: so few filler letters spell them often, beside the words and between them. E spells
/// none, so a filler can always be drawn again.
const BlockedWords& Rude() {
    static const BlockedWords rude("BAD\nDAB\nCAB\nTAB\nGOD\nDOG\nBOA\nODD\n");
    return rude;
}
constexpr TextView kFewLetters = u"ABDE";
/// CABIN holds a blocked word, which the board must show all the same.
const std::vector<Text> kWords{u"CABIN", u"TOAD", u"COAT", u"BIG"};

LayoutRecord Straight(GridSize size, uint64_t seed, const BlockedWords& blocked) {
    Random random(seed);
    StraightPlacer placer(size, random, blocked);
    placer.Place(kWords);
    return placer.FillEmpty(kFewLetters);
}

LayoutRecord Twist(GridSize size, uint64_t seed, const BlockedWords& blocked) {
    Random random(seed);
    TwistPlacer placer(size, random, blocked);
    placer.Place(LetterLayout::WordRandom(kWords, random));
    return placer.FillEmpty(kFewLetters);
}

TEST(BlockedWords, TheGeneratorsDrawAgainWhereABoardWouldSpellOneAndOnlyThere) {
    const CapturedLog log;
    struct Generator {
        const char* name;
        LayoutRecord (*make)(GridSize, uint64_t, const BlockedWords&);
        Text (*write)(const LayoutRecord&);
        GridSize size;
    };
    const Generator generators[] = {
        {"straight", Straight, WriteStraightLayout, LetterLayout_Normal::CalcPanelSize(kWords)},
        {"Twist", Twist, WriteTwistLayout, LetterLayout_Twist::CalcPanelSize(16, 1)}};
    for (const auto& [name, make, write, size] : generators) {
        int spelt = 0, lost = 0;
        for (int seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(Format("{0}, seed {1}", name, seed));
            const LayoutRecord unguarded = make(size, seed, BlockedWords::None());
            const LayoutRecord guarded = make(size, seed, Rude());
            EXPECT_EQ(Rude().SpelledOn(guarded, size), std::nullopt) << ToUtf8(write(guarded));
            lost += unguarded.size() > guarded.size();
            if (Rude().SpelledOn(unguarded, size)) {
                ++spelt;
            } else {
                EXPECT_EQ(ToUtf8(write(guarded)), ToUtf8(write(unguarded)));
            }
        }
        EXPECT_GT(spelt, 75) << "boards of 150 that the fixture spells one on";
        // So many blocked words crowd Twist's small board: now and then a snake finds no clean cell, and is left out
        // like a word that finds no room. Straight words always find another place.
        EXPECT_LE(lost, std::string_view(name) == "Twist" ? 25 : 0);
    }
}

TEST(BlockedWords, TheFirstLevelsFillersSpellNoneWithItsWords) {
    const std::vector<Text> words{u"BIRD", u"GOAT", u"BAT"};
    int spelt = 0;
    for (int seed = 1; seed <= 100; ++seed) {
        Random unguarded(seed), guarded(seed);
        const std::vector<int>& row = LetterLayout_Twist::EnglishGuide[0];
        const GridSize size{row[0], row[0]};
        spelt +=
            Rude().SpelledOn(*LetterLayout_Twist::GuideBoard(row, words, unguarded, kFewLetters), size).has_value();
        const auto board = LetterLayout_Twist::GuideBoard(row, words, guarded, kFewLetters, Rude());
        ASSERT_TRUE(board);
        EXPECT_EQ(Rude().SpelledOn(*board, size), std::nullopt) << seed;
    }
    EXPECT_GT(spelt, 50);
}

/// The packaged resources, as the game reads them.
class ShippedBoards : public testing::Test {
protected:
    std::string Read(const std::string& path) const { return DecryptLevelDataTool::UnzipFile(resources_, path); }
    BlockedWords BlockedOf(LanguageType language) const {
        return BlockedWords(Read(BlockedWordsPath(LanguageCode(language))));
    }
    std::vector<LevelRef> Levels(Mode mode, LanguageType language) const {
        return ParseLevels(mode, Read(LevelsPath(mode, language)));
    }

    ResourceFolder resources_{DefaultResourcesFolder()};
};

TEST_F(ShippedBoards, NoPackedPuzzleGridSpellsABlockedWord) {
    const BlockedWords blocked = BlockedOf(LanguageType::EN);
    ASSERT_FALSE(blocked.empty());
    const std::vector<LevelRef> puzzles = Levels(Mode::Puzzle, LanguageType::EN);
    ASSERT_FALSE(puzzles.empty());
    for (const LevelRef& level : puzzles) {
        const WordPuzzle& puzzle = *level->As<WordPuzzle>();
        const GridSize size{static_cast<int>(puzzle.layout.at(0).size()), static_cast<int>(puzzle.layout.size())};
        // The answers are where the game finds them.
        const LayoutRecord record = LetterLayout_Puzzle::ReadGrid(puzzle.layout, puzzle.puzzleItems);
        if (const auto spelt = blocked.SpelledOn(record, size)) {
            ADD_FAILURE() << "Puzzle level " << level->order << " spells " << ToUtf8(*spelt);
        }
    }
}

/// Lays out the language's shipped levels with each of the game's generators, once as it did before it knew of blocked
/// words and once as it does now. LEXMOOR_BOARD_LEVELS sets how many levels of each; 0 means all of them.
TEST_F(ShippedBoards, TheGamesGeneratorsSpellNoBlockedWordInAnyLanguage) {
    const size_t most = ProofScale("LEXMOOR_BOARD_LEVELS", 25);
    const CapturedLog log;
    const std::string maskText = Read("Data/DCELayout");
    const std::vector<std::string_view> masks = SplitLines(maskText);
    ASSERT_FALSE(masks.empty());
    for (int number = 0; number < kLanguageCount; ++number) {
        const auto language = static_cast<LanguageType>(number);
        const BlockedWords blocked = BlockedOf(language);
        EXPECT_FALSE(blocked.empty()) << LanguageCode(language);
        const TextView alphabet = CharacterStore::AlphabetOf(language);

        const auto tally = [&](std::string_view generator, const std::vector<LevelRef>& levels, auto lay) {
            int before = 0, after = 0, placedBefore = 0, placedAfter = 0;
            const size_t count = most > 0 ? std::min(most, levels.size()) : levels.size();
            for (size_t at = 0; at < count; ++at) {
                const std::vector<Text>& words = levels[at]->puzzleItems;
                const auto [unguarded, size] = lay(words, at, BlockedWords::None());
                before += blocked.SpelledOn(unguarded, size).has_value();
                const LayoutRecord guarded = lay(words, at, blocked).first;
                placedBefore += static_cast<int>(WordPaths(unguarded).size());
                placedAfter += static_cast<int>(WordPaths(guarded).size());
                if (const auto spelt = blocked.SpelledOn(guarded, size)) {
                    ++after;
                    ADD_FAILURE() << LanguageCode(language) << " " << generator << " level " << levels[at]->order
                                  << " spells " << ToUtf8(*spelt);
                }
            }
            // Drawing again costs a word its place on hardly a board: only where every place left to it in a crowded
            // mask would spell one.
            EXPECT_GE(placedAfter + static_cast<int>(count / 1000), placedBefore)
                << LanguageCode(language) << " " << generator;
            std::cout << Format(
                "{0} {1}: {2} of {3} boards spelt a blocked word, {4} do now; {5} words placed, {6} before\n",
                LanguageCode(language), generator, before, count, after, placedAfter, placedBefore);
        };
        const auto straight = [&](const std::vector<Text>& levelWords, size_t at, const BlockedWords& list) {
            std::vector<Text> words = levelWords;
            LetterLayout::LengthSort(words);
            const GridSize size = LetterLayout_Normal::CalcPanelSize(words);
            Random random(at + 1);
            StraightPlacer placer(size, random, list);
            placer.Place(words);
            return std::pair(placer.FillEmpty(alphabet), size);
        };
        const auto daily = [&](const std::vector<Text>& levelWords, size_t at, const BlockedWords& list) {
            std::vector<Text> words = levelWords;
            LetterLayout::LengthSort(words);
            Random random(at + 1);
            StraightPlacer placer(LetterLayout_Daily::kSize, random, list);
            for (const Point barrier : LetterLayout_Daily::BarriersOf(masks[at % masks.size()])) placer.Block(barrier);
            placer.Place(words);
            return std::pair(placer.FillEmpty(alphabet), LetterLayout_Daily::kSize);
        };
        const auto twist = [&](const std::vector<Text>& words, size_t at, const BlockedWords& list) {
            int letters = 0;
            for (const Text& word : words) letters += static_cast<int>(word.size());
            const GridSize size = LetterLayout_Twist::CalcPanelSize(letters, 1);
            Random random(at + 1);
            TwistPlacer placer(size, random, list);
            placer.Place(LetterLayout::WordRandom(words, random));
            return std::pair(placer.FillEmpty(alphabet), size);
        };

        const std::vector<LevelRef> levels = Levels(Mode::Normal, language);
        EXPECT_FALSE(levels.empty()) << LanguageCode(language);
        tally("Normal", levels, straight);
        // The daily challenge draws its words from the later levels.
        tally("Daily", std::vector(levels.begin() + std::min<size_t>(levels.size(), 100), levels.end()), daily);
        tally("Twist", levels, twist);
        if (const std::vector<LevelRef> bible = Levels(Mode::Bible, language); !bible.empty()) {
            tally("Bible", bible, straight);
        }
    }
}

}  // namespace
}  // namespace lexmoor

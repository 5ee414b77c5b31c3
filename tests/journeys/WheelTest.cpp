/*
 * Plays whole wheel levels through the running game, each test once in Connect and once in Cross.
 * A test opens a level, acts by swipes or button taps, lets game time pass and then compares what
 * TakeLook() and the answer grid report. Game and grid are asked for again at each use, because a
 * test may go on after Restart(). Coins and free hints are set through static calls, so a test
 * that depends on them sets them itself once its level is open.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/GameData.h"
#include "data/LevelData.h"
#include "panels/answers/AnswerGrid.h"
#include "panels/answers/GameLetterGridCell.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"
#include "support/JourneyWheel.h"

// Connect and Cross played as a player would: by swipes over the wheel, by hints alone, and across a restart.

namespace lexmoor {
namespace {

using namespace toolbar;

constexpr double kUntilAllHasLanded = 4;

// Looks for each letter again behind its own place: in BALL the L at 2 is found at 3. The last
// letter searches from the end of the word, so empty and one-letter words give false.
bool HasDoubleLetter(TextView word) {
    for (size_t i = 0; i < word.size(); ++i) {
        if (word.find(word[i], i + 1) != TextView::npos) return true;
    }
    return false;
}

// Needs an open level; the cast throws std::bad_cast if its layout is not an AnswerGrid.
AnswerGrid& Grid() { return dynamic_cast<AnswerGrid&>(*LetterGridLayout::Instance()); }

/// Each word with the letters the player has, and dots for the rest.
std::vector<std::string> GridState() {
    // CAT with its middle letter still open becomes "CAT C.T".
    std::vector<std::string> state;
    for (const auto& [word, cells] : Grid().words()) {
        Text shown;
        for (const auto& cell : cells) shown += cell->IsWon() ? cell->Letter : u".";
        state.push_back(ToUtf8(word) + " " + ToUtf8(shown));
    }
    return state;
}

class Wheel : public Journey, public testing::WithParamInterface<Mode> {
protected:
    Mode mode() const { return GetParam(); }

    /// Opens the first level from `from` on whose answers one repeats a letter.
    void OpenLevelWithADoubleLetter(int from) {
        OpenLevel(game(), mode(), from);
        const std::vector<LevelRef>& levels = LevelData::Instance()->allLevelsData;
        // Level numbers start at one, so a search from 20 begins at index 19.
        const auto level = std::find_if(levels.begin() + from - 1, levels.end(), [](const LevelRef& level) {
            if (const Varnel* cross = level->As<Varnel>()) {
                return std::ranges::any_of(cross->PuzzleItems, HasDoubleLetter, &WordPuzzleItem::puzzle);
            }
            return std::ranges::any_of(level->puzzleItems, HasDoubleLetter);
        });
        // Leaves before the end iterator would be dereferenced.
        ASSERT_NE(level, levels.end()) << "no level with a doubled letter";
        if ((*level)->order != from) OpenLevel(Restart(), mode(), (*level)->order);
    }
};

TEST_P(Wheel, SwipesWinALevelWithADoubledLetter) {
    OpenLevelWithADoubleLetter(20);
    const int level = game().TakeLook().level;
    const int coins = game().TakeLook().coins;

    WinLevel(game(), FindOnWheel);
    EXPECT_EQ(game().TakeLook().scene, "GameComplete");
    Continue(game());
    EXPECT_EQ(game().TakeLook().level, level + 1);
    EXPECT_GE(game().TakeLook().coins, coins);
}

TEST_P(Wheel, HintsAloneWinALevelALetterAtATime) {
    OpenLevel(game(), mode(), 30);
    GameData::SetFreeHint(0);
    // Passing the difference brings the balance to 100000, whatever it was before.
    GameData::GetCoin(100000 - GameData::CoinBalance());
    // Holds addresses, so a cell that two crossing words share counts once: two words of three
    // letters that cross make five cells.
    std::set<const GameLetterGridCell*> cells;
    for (const auto& [word, wordCells] : Grid().words()) {
        for (const auto& cell : wordCells) cells.insert(&*cell);
    }

    int hints = 0;
    while (game().TakeLook().scene != "GameComplete") {
        // Also keeps the loop finite: with 12 cells it gives up after the 13th hint.
        ASSERT_LE(hints, static_cast<int>(cells.size())) << "a hint was wasted, or the level did not end";
        WaitForButton(game(), kHint);
        game().Tap(kHint);
        game().Wait(1.2);
        ++hints;
    }
    EXPECT_EQ(hints, static_cast<int>(cells.size()));
}

TEST_P(Wheel, ARestartInMidLevelKeepsFindsAndHints) {
    OpenLevel(game(), mode(), 25);
    GameData::SetFreeHint(0);
    const std::vector<Text> targets = game().TakeLook().targets;
    // One word is swiped and one hint taken, which must leave the level unfinished.
    ASSERT_GE(targets.size(), 3u);
    FindOnWheel(game(), targets.front());
    game().Wait(kUntilAllHasLanded);
    WaitForButton(game(), kHint);
    game().Tap(kHint);
    // The snapshot below has to show a settled grid, not letters still on their way.
    game().Wait(kUntilAllHasLanded);
    const std::vector<std::string> before = GridState();
    const std::vector<Text> found = game().TakeLook().found;
    const int coins = game().TakeLook().coins;

    OpenLevel(Restart(), mode(), 25);
    EXPECT_EQ(GridState(), before);
    EXPECT_EQ(game().TakeLook().found, found);
    EXPECT_EQ(game().TakeLook().coins, coins);

    WinLevel(game(), FindOnWheel);
    EXPECT_EQ(game().TakeLook().scene, "GameComplete");
}

TEST_P(Wheel, ThreeQuickFindsArePraisedAsOnAGrid) {
    OpenLevel(game(), mode(), 25);
    const auto praised = [](const Look& look) {
        return std::ranges::any_of(std::initializer_list<TextView>{u"GOOD!", u"GREAT!", u"BRAVO!", u"EXCELLENT!",
                                                                   u"AMAZING!", u"UNBELIEVABLE!"},
                                   [&](TextView phrase) { return look.Shows(phrase); });
    };
    int finds = 0;
    for (const Text& word : game().TakeLook().targets) {
        if (finds == 3) break;
        // The found list is read afresh each time, as a word may have been won without its own
        // swipe.
        if (std::ranges::count(game().TakeLook().found, word) > 0) continue;
        // Checked before each of the three finds, so praise after the first or second one fails
        // the test.
        EXPECT_FALSE(praised(game().TakeLook())) << finds;
        FindOnWheel(game(), word);
        ++finds;
    }
    ASSERT_EQ(finds, 3) << "the level has three words to swipe";
    game().Wait(0.2);
    EXPECT_TRUE(praised(game().TakeLook()));
}

// The prefix is empty, so the mode's name alone tells the two runs of a test apart.
INSTANTIATE_TEST_SUITE_P(, Wheel, testing::Values(Mode::Connect, Mode::Cross),
                         [](const auto& mode) { return std::string(ModeName(mode.param)); });

}  // namespace
}  // namespace lexmoor

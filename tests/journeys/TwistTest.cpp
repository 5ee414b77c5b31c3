/*
 * Plays the twist mode through simulated taps and swipes, then compares what a look shows with the
 * static state behind it, mainly LetterTray::LetterDic, LetterLayout::BackWays and the saved
 * preferences. The helpers at the top turn that state into plain vectors, which can be kept across
 * a scene change or restart and compared afterwards. The fixture opens levels and accounts for
 * words that a board leaves out, which has to be done again for each new board. One test skips
 * play and runs the placer directly over the English levels.
 */
#include <gmock/gmock.h>

#include "board/layout/LetterLayout.h"
#include "board/layout/LetterLayout_Twist.h"
#include "board/layout/TwistPlacer.h"
#include "board/trays/LetterTray.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "data/LevelData.h"
#include "data/Strategy.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/GameLine.h"
#include "matching/lines/LigatureController.h"
#include "matching/lines/LinesController.h"
#include "matching/lines/SavedLines.h"
#include "panels/LetterGridLayout.h"
#include "panels/Puzzle.h"
#include "play/PlayEvents.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/ApplicationSceneManager.h"
#include "support/GridSolver.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using namespace toolbar;

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

// The level Open uses by default. The restart test expects kLevel + 1 after its win, and the
// damaged-board test tries the ten levels from here on.
constexpr int kLevel = 12;

/// The cells where a hinted word begins.
std::vector<Point> HintMarks() {
    std::vector<Point> cells;
    for (const auto& [point, cell] : LetterTray::LetterDic) {
        if (!cell->HintColorIndex.empty()) cells.push_back(point);
    }
    return cells;
}

/// The cell under each found-word disc, in drawing order.
std::vector<Point> DiscCells() {
    std::vector<Point> cells;
    for (const auto& line : LinesController::LineList) {
        for (const auto& [point, cell] : LetterTray::LetterDic) {
            // Discs are matched to cells by position, with a small tolerance for float error. A
            // disc that lies on no cell adds nothing, so with one of four discs astray the result
            // has three points and a size check fails.
            if (Distance(cell->node().WorldPosition(), line->node().WorldPosition()) < 0.01f) cells.push_back(point);
        }
    }
    return cells;
}

// Gives null when no cell is centred at the point. The pointer is borrowed from the tray, so use
// it before the board is replaced.
const WordGestureReceiver* CellAt(Vec2 world) {
    for (const auto& [point, cell] : LetterTray::LetterDic) {
        if (Distance(cell->node().WorldPosition(), world) < 0.01f) return cell;
    }
    return nullptr;
}

/// Each found word's bar runs from the centre of one letter to the centre of a neighbour, however the board is turned.
bool BarsJoinNeighbours() {
    // An empty list passes, which is why callers also check the number of bars.
    return std::ranges::all_of(LigatureController::LigatureList, [](const Handle<Ligature>& bar) {
        const Node& node = bar->node();
        const WordGestureReceiver* from = CellAt(node.WorldPosition());
        // The bar's far end is the point at its full height in its own space. Converting it to
        // world space brings in any rotation of the board.
        const WordGestureReceiver* to = CellAt(node.ToWorld({0, node.Size().y}));
        if (!from || !to) return false;
        const Point step = to->point - from->point;
        // From {1,1} to {2,2} the step is {1,1} and passes; from {1,1} to {1,3} it is {0,2} and
        // fails. A zero step means both ends are on the same cell.
        return step != Point::Zero && std::abs(step.x) <= 1 && std::abs(step.y) <= 1;
    });
}

/// Every cell's letter, place and state.
std::vector<std::string> BoardState(const Look& look) {
    std::vector<std::string> state;
    for (const Look::Cell& cell : look.cells) {
        // Centres are rounded to whole numbers so that tiny float differences between two layouts
        // don't count as a change.
        state.push_back(
            Format("{0} {1},{2} {3}", cell.letter, std::lround(cell.centre.x), std::lround(cell.centre.y), cell.grey));
    }
    // Sorted because two looks may list the same cells in a different order.
    std::ranges::sort(state);
    return state;
}

std::vector<std::string> HintedChips() {
    std::vector<std::string> hinted;
    for (const auto& [word, chip] : LetterGridLayout::Instance()->PuzzleDic) {
        // A revealed chip is left out even if its hint flag is still set.
        if (chip->haveHint && !chip->isReveal) hinted.push_back(ToUtf8(word));
    }
    return hinted;
}

class Twist : public Journey {
protected:
    void Open(int level = kLevel) {
        OpenLevel(game(), Mode::Twist, level);
        ExpectLeftOutWords();
    }
    void Reopen() {
        OpenLevel(Restart(), Mode::Twist, game().TakeLook().level);
        ExpectLeftOutWords();
    }
    /// The board may leave a word or two out, and says so.
    void ExpectLeftOutWords() {
        // Reads the current level and BackWays, so call it only once the board is laid.
        for (const Text& word : GameInfoHolder::Instance()->currentLevel()->puzzleItems) {
            if (!LetterLayout::BackWays.contains(word)) ExpectError(ToUtf8(word));
        }
    }
    // Takes a fresh look on each call, so the pixel position fits the board as it stands now.
    Vec2 At(Point cell) { return PixelsOf(game().TakeLook(), {cell}).front(); }
    // Returns the live list, not a copy: each check sees the pick as it is at that moment.
    const std::vector<Handle<WordGestureReceiver>>& Pick() { return PickupedLetterHandler::Instance()->pickupedWords; }
};

TEST_F(Twist, TheEntranceOpensTheFirstBoardAndItsLevelIsWon) {
    ReachHome(game());
    game().Play("Twist");
    WaitForScene(game(), "GameTwist");
    ExpectLeftOutWords();

    const Look look = game().TakeLook();
    EXPECT_EQ(look.mode, "Twist");
    EXPECT_EQ(look.level, 1);
    ASSERT_THAT(look.targets, ElementsAre(u"BIRD", u"GOAT", u"BAT"));
    // The first level's fixed board, whatever the fillers are.
    EXPECT_THAT(LetterLayout::BackWays.at(u"BAT").path, ElementsAre(Point{1, 1}, Point{2, 2}, Point{1, 3}));
    // Both words end in T and share that one cell.
    EXPECT_EQ(LetterTray::WordLetterDic.at(u"GOAT").back(), LetterTray::WordLetterDic.at(u"BAT").back());

    // Its tutorial asks for each word along the path it was laid on.
    game().Wait(1);
    std::vector<Text> asked;
    // The look is renewed after each swipe, and the loop ends when the guide changes. If the guide
    // never appears, nothing is collected and the check on the asked words fails.
    for (Look now = game().TakeLook(); now.guide == guide::kFirstEnterGame1; now = game().TakeLook()) {
        asked.push_back(now.asked);
        std::vector<Point> path;
        for (const auto& cell : LetterTray::WordLetterDic.at(now.asked)) path.push_back(cell->point);
        game().Swipe(PixelsOf(now, path));
        game().Wait(1.5);
    }
    EXPECT_THAT(asked, ElementsAre(u"BIRD", u"GOAT", u"BAT"));
    WinLevel(game(), SwipeSnake);
    Continue(game());
    ExpectLeftOutWords();
    EXPECT_EQ(game().TakeLook().scene, "GameTwist");
    EXPECT_EQ(game().TakeLook().level, 2);
}

TEST_F(Twist, SpanishPlayersOfTheTwistGroupEnterItFromHome) {
    // The options are filled in before this test's first call of game(), ahead of the steps that
    // depend on them.
    options.systemLanguage = "es";
    options.prefs[segment::kSpainBibleTwistModeUser] = 2;
    // Past the levels after which the entrance opens.
    options.prefs["es_current_unlock_level"] = 20;
    ReachHome(game());
    TapWhenReady(game(), "HomeViewManager.Play", static_cast<int>(Mode::Twist));
    WaitForScene(game(), "GameTwist");
    ExpectLeftOutWords();
    EXPECT_THAT(game().TakeLook().targets, ElementsAre(u"GATO", u"OSO", u"ORCA"));
    WinLevel(game(), SwipeSnake);
}

TEST_F(Twist, EveryEnglishLevelGetsABoardOnWhichEachOfItsPlacedWordsCanBeSwiped) {
    ReachHome(game());
    JumpToLevel(Mode::Twist, 1);
    const std::vector<LevelRef>& levels = LevelData::Instance()->allLevelsData;
    // Guards the loop below: a short list would otherwise pass with levels unchecked.
    ASSERT_THAT(levels, SizeIs(2080));

    const LogSink quiet([](LogLevel, std::string_view) {});
    // A fixed seed, so a failing level can be met again on the next run.
    Random random(7);
    int words = 0, placed = 0, mostLeftOut = 0;
    for (const LevelRef& level : levels) {
        const std::vector<Text>& items = level->puzzleItems;
        int letters = 0;
        // For BIRD, GOAT and BAT this adds up to 11.
        for (const Text& word : items) letters += static_cast<int>(word.size());
        // Cycles through 0, 1 and 2, so that neighbouring levels are sized with different values.
        const int screenProp = level->order % 3;
        const GridSize size = LetterLayout_Twist::CalcPanelSize(letters, screenProp);

        TwistPlacer placer(size, random);
        // Words go in before FillEmpty, which gives the remaining cells letters from the alphabet
        // passed to it.
        placer.Place(LetterLayout::WordRandom(items, random));
        const LayoutRecord board = placer.FillEmpty(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        ASSERT_TRUE(IsWholeTwistBoard(board, size)) << level->order;
        const LetterGrid grid = GridOfPaths(board);
        int leftOut = 0;
        for (const Text& word : items) {
            ++words;
            if (!board.contains(word)) {
                ++leftOut;
                continue;
            }
            ++placed;
            // Searches the finished grid for the word instead of relying on the recorded path, as
            // a player would have to.
            ASSERT_FALSE(FindSnake(grid, word).empty()) << level->order << " " << ToUtf8(word);
        }
        // At least one word must be placed; a level without words fails here too, as 0 is not less
        // than 0.
        ASSERT_LT(leftOut, std::ssize(items)) << level->order;
        mostLeftOut = std::max(mostLeftOut, leftOut);
    }
    RecordProperty("placed", Format("{0} of {1}, at most {2} left out of a level", placed, words, mostLeftOut));
    // Multiplies before dividing to keep the integer precision: with 11 words the bound is 44 / 5
    // = 8, so 9 must be placed.
    EXPECT_GT(placed, words * 4 / 5);
}

TEST_F(Twist, TheFirstLevelOfEveryLanguageIsPlayableOnItsOwnBoardOrAGeneratedOne) {
    ReachHome(game());
    for (int language = 0; language < kLanguageCount; ++language) {
        LanguageService::SetCurrentLanguage(LanguageType(language));
        // A language without levels has no board to check.
        if (LevelData::Instance()->allLevelsData.empty()) continue;
        JumpToLevel(Mode::Twist, 1);
        // Progress, the first-play mark and the saved board are reset after the language switch,
        // so that each language starts as on a first visit. A board key left behind would also
        // spoil the HasKey check below.
        GameData::SetUnlockLevel(1);
        prefs().DeleteKey(GuideViewController::FirstPlayLevel1());
        prefs().DeleteKey(GameData::SaveLayoutStr());
        SCOPED_TRACE(LanguageService::GetLanguageName());

        const LayoutRecord& board = LetterLayout::Instance()->GetLayoutWay();
        ExpectLeftOutWords();
        const LetterGrid grid = GridOfPaths(board);
        for (const auto& [key, way] : board) {
            // Entries without a word have nothing to search for and pass.
            EXPECT_TRUE(way.word.empty() || !FindSnake(grid, way.word).empty()) << ToUtf8(way.word);
        }
        // Only the languages with a board of their own keep no board: theirs is the same on every visit.
        const bool hasOwnBoard = language == int(LanguageType::EN) || language == int(LanguageType::ES);
        EXPECT_EQ(prefs().HasKey(GameData::SaveLayoutStr()), !hasOwnBoard);
        // The size is checked only for languages with their own board; for the others the first
        // half is already true.
        EXPECT_TRUE(!hasOwnBoard || LetterLayout::Size() == (GridSize{4, 4}));
    }
}

TEST_F(Twist, AHalfPlayedLevelWithEveryToolUsedComesBackAfterARestartAndIsWon) {
    Open();
    const std::vector<Text> targets = game().TakeLook().targets;
    ASSERT_THAT(targets, SizeIs(testing::Ge(3u)));
    SwipeSnake(game(), targets.front());
    game().Wait(2);
    game().Tap(kHint);
    game().Tap(kFan);
    game().Tap(kShuffle);
    game().Wait(4);

    // Everything is copied before Reopen, which replaces the state these helpers read.
    const Look before = game().TakeLook();
    const std::vector<Point> discs = DiscCells();
    const std::vector<std::string> hinted = HintedChips();
    const std::vector<Point> marks = HintMarks();
    ASSERT_THAT(before.found, ElementsAre(targets.front()));
    ASSERT_THAT(discs, SizeIs(targets.front().size()));
    ASSERT_THAT(HintedChips(), SizeIs(1));
    ASSERT_THAT(HintMarks(), SizeIs(1));
    // A word of n letters has n - 1 bars: three for four letters.
    EXPECT_THAT(LigatureController::LigatureList, SizeIs(targets.front().size() - 1));
    EXPECT_TRUE(BarsJoinNeighbours());
    // The tools must have left their traces before the restart, or equal states afterwards would
    // prove little.
    EXPECT_TRUE(std::ranges::any_of(before.cells, &Look::Cell::grey));
    EXPECT_TRUE(GameData::IsRotate());

    Reopen();
    const Look after = game().TakeLook();
    EXPECT_EQ(BoardState(after), BoardState(before));
    EXPECT_EQ(after.found, before.found);
    // The same cells must carry discs, but the order in which they are drawn may differ after a
    // restart.
    EXPECT_THAT(DiscCells(), testing::UnorderedElementsAreArray(discs));
    EXPECT_THAT(LigatureController::LigatureList, SizeIs(targets.front().size() - 1));
    EXPECT_TRUE(BarsJoinNeighbours());
    EXPECT_EQ(HintedChips(), hinted);
    EXPECT_EQ(HintMarks(), marks);

    WinLevel(game(), SwipeSnake);
    Continue(game());
    ExpectLeftOutWords();
    EXPECT_EQ(game().TakeLook().scene, "GameTwist");
    EXPECT_EQ(game().TakeLook().level, kLevel + 1);
}

TEST_F(Twist, FoundWordsAreDrawnWhereTheyLieAndNothingIsBlownAwayOnABoardThatWasMadeAnew) {
    // A new board may leave out a word that was found on the old one, as it may any word; the first level whose new
    // board keeps it shows how a found word is drawn there.
    for (int level = kLevel; level < kLevel + 10; ++level) {
        if (level > kLevel) Restart();
        Open(level);
        const Text word = game().TakeLook().targets.front();
        SwipeSnake(game(), word);
        game().Wait(2);
        game().Tap(kFan);
        game().Wait(1);
        ASSERT_TRUE(std::ranges::any_of(game().TakeLook().cells, &Look::Cell::grey));
        // A copy, since BackWays will hold the new board by the time the two paths are compared.
        const std::vector<Point> oldPath = LetterLayout::BackWays.at(word).path;

        // The saved board is damaged, so the next visit makes a new one; the points saved for the old one stay.
        ApplicationSceneManager::Instance()->SwitchTo(SceneType::Home);
        WaitForScene(game(), "Home");
        // Written while Home is showing, between leaving the level and entering it again, so that
        // the next entry finds the damaged text.
        prefs().SetText(GameData::SaveLayoutStr(), u"damaged");
        ApplicationSceneManager::Instance()->SwitchTo(SceneType::GameTwist);
        WaitForScene(game(), "GameTwist");
        ExpectLeftOutWords();
        ASSERT_FALSE(LetterLayout::IsRestored());
        if (!LetterLayout::BackWays.contains(word)) continue;
        const std::vector<Point>& newPath = LetterLayout::BackWays.at(word).path;
        // With equal paths the checks below couldn't tell the old points from the new ones.
        ASSERT_NE(newPath, oldPath);

        // Order counts here: the first disc lies on the word's first letter, and so on along the
        // new path.
        EXPECT_THAT(DiscCells(), ElementsAreArray(newPath));
        EXPECT_THAT(LigatureController::LigatureList, SizeIs(word.size() - 1));
        EXPECT_TRUE(BarsJoinNeighbours());
        // The points saved for the old board must have been replaced by those of the new path.
        EXPECT_EQ(GameData::MatchWordPointString(), WriteWordPath(word, newPath));
        EXPECT_FALSE(std::ranges::any_of(game().TakeLook().cells, &Look::Cell::grey)) << "the old board's fan greys it";
        // One level that keeps its word is enough; the failure below is reached only when all ten
        // leave it out.
        return;
    }
    FAIL() << "no new board kept the word found on the old one";
}

TEST_F(Twist, APickGrowsByNeighboursStepsBackALetterAndItsBarFollowsTheFingerACellAtMost) {
    Open();
    game().Down(At({1, 1}));
    game().Move(At({2, 1}));
    game().Move(At({2, 2}));
    EXPECT_THAT(Pick(), SizeIs(3));

    game().Move(At({0, 0}));  // Two cells away from the last letter: only a shake.
    game().Move(At({1, 1}));  // The first letter, not the one before the last.
    EXPECT_THAT(Pick(), SizeIs(3));
    // Going back to the letter before the last drops the last one: {1,1}, {2,1}, {2,2} becomes
    // {1,1}, {2,1}.
    game().Move(At({2, 1}));
    EXPECT_THAT(Pick(), SizeIs(2));
    EXPECT_EQ(Pick().back()->point, (Point{2, 1}));

    // Far below the board: the bar of the last letter points down, one cell long.
    game().Move(At({2, 1}) + Vec2{0, 600});
    game().Wait(0.1);
    const float cell = LetterLayout::KeySize();
    int bars = 0;
    for (Ligature* bar : LigatureController::Instance()->node().GetAllInChildren<Ligature>()) {
        // Inactive bars stay in the tree and must not be counted.
        if (!bar->node().IsActiveInTree()) continue;
        ++bars;
        EXPECT_LE(bar->node().Size().y, cell + 0.01f);
    }
    // One bar joins the two picked letters, the other runs from the last letter towards the
    // finger.
    EXPECT_EQ(bars, 2);

    // Leaving the screen in the middle of a pick lets go of it.
    const PickupedLetterHandler& handler = *PickupedLetterHandler::Instance();
    // The finger is still down: no release has been sent since the pick began.
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::Home);
    WaitForScene(game(), "Home");
    EXPECT_THAT(handler.pickupedWords, IsEmpty());
}

}  // namespace
}  // namespace lexmoor

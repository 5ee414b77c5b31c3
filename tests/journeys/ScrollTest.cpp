/*
 * Plays levels of the Scroll mode through a driven game and checks how the clock, the moving grid,
 * the hint and the two buttons after a time-out work together. A test opens a level, lets time
 * pass by waiting on the game, and compares a look taken before with one taken after. The clock
 * and the grid's motion are read from static state of LetterTrayScroll, while the board is reduced
 * to a form without the clock, so that it can be compared across a restart or a retry. Waits run
 * forward from the current clock, so a test must reach its moments in rising order.
 */
#include <gmock/gmock.h>

#include "board/trays/LetterTrayScroll.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "matching/MatchedWordHandler.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/GameLine.h"
#include "panels/LetterGridLayout.h"
#include "play/effects/HintParticle.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"
#include "support/JourneyScroll.h"

namespace lexmoor {
namespace {

using namespace toolbar;

constexpr auto kRetry = "CompleteGameView.OnReplayBtnClick";
constexpr auto kVideo = "CompleteGameView.OnRewardBtnClick";
constexpr double kUntilAllHasLanded = 4;

// Elapsed() is empty once the clock has stopped, as after the last find, and that reads as -1
// here.
float Clock() { return LetterTrayScroll::Elapsed().value_or(-1); }
float GridHeight() {
    return LetterTrayScroll::ScrollTweener.IsActive() ? LetterTray::Instance()->node().Position().y : 0;
}

/// Every cell's letter, place in the grid and state; where they are on the screen moves with the clock.
std::vector<std::string> BoardState(const Look& look) {
    std::vector<std::string> state;
    for (const Look::Cell& cell : look.cells)
        state.push_back(
            Format("{0} {1},{2} {3}", cell.letter, cell.col.value_or(-1), cell.row.value_or(-1), cell.grey));
    // Sorted, so that two looks compare equal whatever order they list their cells in.
    std::ranges::sort(state);
    return state;
}

class Scroll : public Journey {
protected:
    Look look() { return game().TakeLook(); }
    void Open(int order) { OpenLevel(game(), Mode::Scroll, order); }
    void Reopen() { OpenLevel(Restart(), Mode::Scroll, look().level); }
    /// Waits on the clock, which started when the screen began to appear.
    void WaitUntilClock(float seconds) { game().Wait(seconds - Clock()); }

    void FindAllBut(size_t left) {
        const std::vector<Text> words = OpenWords(look());
        // The list is taken once, so the indexes hold while words are being found. Adding to
        // `index` rather than subtracting from the unsigned size means that a `left` above the
        // word count swipes nothing instead of wrapping round.
        for (size_t index = 0; index + left < words.size(); ++index) SwipeWhenInView(game(), words[index]);
    }

    void TimeOut() {
        WaitUntilClock(LetterTrayScroll::ScrollTime);
        WaitForScene(game(), "GameComplete");
        WaitForButton(game(), kRetry);
    }
};

TEST_F(Scroll, AWonLevelLeavesTheNextAFullClock) {
    Open(5);
    game().Wait(20);
    WinLevel(game(), SwipeWhenInView);
    EXPECT_FALSE(look().Shows(u"Time's up!"));
    Continue(game());
    EXPECT_EQ(look().scene, "GameScroll");
    EXPECT_EQ(look().level, 6);
    // Carried over from level 5, the clock would read at least the 20 seconds waited there.
    EXPECT_LT(Clock(), 3);
    EXPECT_FALSE(prefs().HasKey(GameData::ScrollTimeSaveKey()));
}

TEST_F(Scroll, TheClockAndTheToolsSurviveARestart) {
    Open(9);
    SwipeWhenInView(game(), OpenWords(look()).back());
    game().Tap(kFan);
    game().Tap(kShuffle);
    game().Wait(kUntilAllHasLanded);
    game().Tap(kHint);
    WaitUntilClock(30);
    const Look before = look();
    // A hint whose word is out of view holds the clock while the board hurries to it, so read where it stands.
    const float clock = Clock();

    Reopen();
    // A clock read at 30 must come back between 30.9 and 31.9.
    EXPECT_NEAR(Clock(), clock + 2 * 0.7, 0.5);
    EXPECT_EQ(BoardState(look()), BoardState(before));
    EXPECT_EQ(look().found, before.found);
    EXPECT_EQ(GameData::IsRotate(), true);
    EXPECT_THAT(prefs().GetString(GameData::HintWordSaveKey()), testing::Not(testing::IsEmpty()));
}

// Just after the start the grid has barely come into its window.
TEST_F(Scroll, AHintOutOfViewMarksAtOnceAndOnePastHalfTimeWinsTimeBack) {
    Open(7);
    // Without free hints both taps below are paid in coins, which the last check counts.
    GameData::SetFreeHint(0);
    const int coins = look().coins;
    ASSERT_LT(Clock(), 2);
    game().Tap(kHint);
    EXPECT_TRUE(engine().Root().GetAllInChildren<HintParticle>().empty());
    EXPECT_EQ(std::ranges::count_if(LetterTray::Instance()->node().GetAllInChildren<GameLine>(), &GameLine::IsRunning),
              1);
    game().Wait(0.5);
    EXPECT_NEAR(Clock(), 1.9, 0.2);

    WaitUntilClock(40);
    game().Tap(kHint);
    game().Wait(0.15);
    EXPECT_NEAR(Clock(), 40, 0.1) << "paused while the grid springs back";
    game().Wait(0.25);
    // By now 0.4 seconds have passed since the tap, and the clock stands about 15 seconds below
    // the 40 it had then.
    EXPECT_NEAR(Clock(), 25.1, 0.1);
    EXPECT_NEAR(GridHeight(),
                LetterTrayScroll::HeightAt(Clock(), LetterTray::Instance()->node().Parent()->Size().y,
                                           LetterTrayScroll::ScrollOffset[LetterLayout::LineSizeIndex()]),
                1);
    EXPECT_EQ(look().coins, coins - 2 * static_cast<int>(GameData::priceForHint()));
}

// In the last half second only the lower edge of the bottom row is still in the window.
TEST_F(Scroll, AWordFoundInTheLastHalfSecondWinsTheLevel) {
    const auto isOnBottomRow = [](const Text& word) {
        const std::vector<Point> points = PlaceOf(word);
        // all_of holds for an empty range, so a word without a place has to be ruled out first.
        return !points.empty() && std::ranges::all_of(points, [](Point p) { return p.y == LetterLayout::MaxRow - 1; });
    };
    Text last;
    // Tries levels 5 to 19 and stops after the first that has such a word, which leaves that level
    // open for the rest of the test.
    for (int order = 5; last.empty() && order < 20; ++order) {
        OpenLevel(Restart(), Mode::Scroll, order);
        for (const Text& word : OpenWords(look())) {
            if (isOnBottomRow(word)) last = word;
        }
    }
    ASSERT_FALSE(last.empty()) << "no level has a word along its bottom row";
    for (const Text& word : OpenWords(look())) {
        if (word != last) SwipeWhenInView(game(), word);
    }

    WaitUntilClock(LetterTrayScroll::ScrollTime - 0.45f);
    std::vector<Vec2> edges = PixelsOf(look(), PlaceOf(last));
    // With cells of 100 pixels this moves the swipe 40 pixels down, towards the edge that is still
    // in view.
    for (Vec2& edge : edges) edge.y += 0.4f * look().cells.front().size;
    game().Swipe(edges);
    EXPECT_TRUE(MatchedWordHandler::levelCompleted());
    EXPECT_FALSE(LetterTrayScroll::Elapsed()) << "the clock stops with the last find";
    WaitForScene(game(), "GameComplete");
    EXPECT_FALSE(look().Shows(u"Time's up!"));
}

TEST_F(Scroll, ATimeOutTellsOfTheLevelInPlayAndARetryKeepsItsGrid) {
    Open(5);
    WinLevel(game(), SwipeWhenInView);
    Continue(game());
    const size_t words = look().targets.size();
    const std::vector<std::string> board = BoardState(look());
    // Finds one word: with 8 words `left` is 7, and index 0 alone passes.
    FindAllBut(words - 1);

    TimeOut();
    EXPECT_TRUE(look().Shows(u"Time's up!"));
    EXPECT_TRUE(look().Shows(u"Level 6"));
    EXPECT_TRUE(look().Shows(Format(u"Target：{0} words", words)));
    EXPECT_TRUE(look().Shows(u"You Searched：1 words"));
    EXPECT_EQ(GameData::UnlockLevelMode(Mode::Scroll), 6);

    game().Tap(kRetry);
    WaitForScene(game(), "GameScroll");
    EXPECT_EQ(look().level, 6);
    EXPECT_EQ(BoardState(look()), board);
    EXPECT_TRUE(look().found.empty());
    EXPECT_LT(Clock(), 3);
}

TEST_F(Scroll, AnInterruptedVideoAfterATimeOutIsARetryAndAWatchedOneGoesOn) {
    options.settings.ads = "placeholder";
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        OpenLevel(Restart(), Mode::Scroll, 5);
        FindAllBut(look().targets.size() - 1);
        const int coins = look().coins;
        TimeOut();
        WaitForButton(game(), kVideo);
        game().Tap(kVideo);
        // Closing early is the interruption. A watched video is left to run out, and the scene
        // wait below covers its length.
        if (!watched) TapWhenReady(game(), "AdOverlay.Close");
        WaitForScene(game(), "GameScroll");
        EXPECT_EQ(look().level, 5);
        EXPECT_EQ(look().found.size(), watched ? 1u : 0u);
        EXPECT_EQ(look().coins, coins);
        EXPECT_LT(Clock(), 3);
    }
}

}  // namespace
}  // namespace lexmoor

/*
 * Plays the Puzzle mode over its different kinds of clue board, which change from level to level
 * in a fixed turn. The tests open a board, swipe words or use tools, wait for the letters to land,
 * and compare the chips, clues, pairs and scroll positions with what the level asks for. A board's
 * state is written out as lines of text, so that whole boards can be compared before and after a
 * restart. The last tests put a made-up level in place of a real one, to reach missing
 * descriptions and types that have no board.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LevelData.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "panels/puzzle/LetterGridLayoutPuzzle.h"
#include "panels/puzzle/PuzzleChips.h"
#include "shell/ApplicationSceneManager.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using namespace toolbar;

using testing::ElementsAreArray;

constexpr double kUntilAllHasLanded = 4;

// Throws when the open layout is not a Puzzle one, so a Puzzle board must be on screen.
LetterGridLayoutPuzzle& Board() { return dynamic_cast<LetterGridLayoutPuzzle&>(*LetterGridLayout::Instance()); }

/// Each chip by its key, with what it shows of its word and whether it is found or hinted.
std::vector<std::string> BoardState() {
    // The lines come in three groups: chips, then clues, then pairs. A type without clues or pairs
    // adds no lines for them, so one comparison serves all types.
    std::vector<std::string> state;
    for (const auto& [key, chip] : Board().PuzzleDic) {
        const auto& clue = dynamic_cast<const PuzzlePuzzle&>(*chip);
        std::string shown;
        // An empty box is written as an underscore, so CAT with only its first letter shown reads
        // C__.
        for (const auto& box : clue.pwcList)
            shown += box->text->PlainText().empty() ? "_" : ToUtf8(box->text->PlainText());
        state.push_back(ToUtf8(key) + " " + shown + (chip->isReveal ? " found" : chip->haveHint ? " hinted" : ""));
    }
    for (const auto& [key, des] : Board().desDic)
        state.push_back("clue " + ToUtf8(key) + (des->complete ? " solved" : ""));
    for (const auto& [key, pair] : Board().pairDic) {
        // A pair is named by the text in its middle and not by its key, so the line also tells
        // what the player sees there.
        state.push_back("pair " + ToUtf8(pair->GetMid().PlainText()) + (pair->complete ? " solved" : ""));
    }
    return state;
}

std::vector<std::string> GreyCells(const Look& look) {
    std::vector<std::string> grey;
    for (const Look::Cell& cell : look.cells) {
        // Column and row must be present for each grey cell, as they are read without a check.
        if (cell.grey) grey.push_back(Format("{0},{1}", *cell.col, *cell.row));
    }
    return grey;
}

class PuzzleJourney : public Journey {
protected:
    void Reopen() {
        // Read before the restart, while the open board still knows its level.
        const int level = game().TakeLook().level;
        OpenLevel(Restart(), Mode::Puzzle, level);
    }

    /// Opens the first level from `first` on, a turn of the types apart, whose rows are more than its window holds.
    void OpenScrollingBoard(int first) {
        constexpr int kTypes = 7;
        // Steps of seven keep the type: from 5 it tries 5, 12, 19 and so on, twenty levels at
        // most.
        for (int level = first; level < first + 20 * kTypes; level += kTypes) {
            OpenLevel(game(), Mode::Puzzle, level);
            if (Board().isScroll && Board().ChipRowCount() >= 4) return;
            Quit();
        }
        // FAIL returns from this helper only, so a test that depends on a scrolling board must
        // check it again.
        FAIL() << "no board of this type scrolls its rows";
    }
};

struct Kind {
    const char* name;
    int level;
    int type;
};

class EachClueBoard : public PuzzleJourney, public testing::WithParamInterface<Kind> {};

TEST_P(EachClueBoard, IsWonAfterAHintAFindAndARestart) {
    OpenLevel(game(), Mode::Puzzle, GetParam().level);
    const auto* level = GameInfoHolder::Instance()->currentLevel()->As<WordPuzzle>();
    ASSERT_NE(level, nullptr);
    // Guards the table of levels and types below: if the turn of types changed, a test would
    // otherwise run on another board than its name says.
    ASSERT_EQ(level->type, GetParam().type);
    EXPECT_EQ(game().TakeLook().scene, "GamePuzzle");

    const std::vector<Text> words = game().TakeLook().targets;
    ASSERT_GE(words.size(), 2u);
    // The last word is swiped, so the hint has an earlier one left to mark.
    SwipeWord(game(), words.back());
    game().Tap(kHint);
    game().Tap(kFan);
    game().Wait(kUntilAllHasLanded);
    const std::vector<std::string> before = BoardState();
    const std::vector<std::string> blown = GreyCells(game().TakeLook());
    // The state must hold a hinted and a found line, or an equal state after the restart would say
    // little.
    ASSERT_THAT(before, testing::Contains(testing::EndsWith(" hinted")));
    ASSERT_THAT(before, testing::Contains(testing::EndsWith(" found")));
    // Only these two types have clues or pairs that are marked as solved.
    if (GetParam().type == 7 || GetParam().type == 10) {
        EXPECT_THAT(before, testing::Contains(testing::EndsWith(" solved")));
    }

    Reopen();
    // The lines are compared in order, so the restored board must also list its chips and clues as
    // before.
    EXPECT_THAT(BoardState(), ElementsAreArray(before));
    EXPECT_EQ(GreyCells(game().TakeLook()), blown) << "the board is the level's own, so the fan's letters stay blown";
    EXPECT_EQ(game().TakeLook().found, std::vector<Text>{words.back()});

    WinLevel(game());
    Continue(game());
    EXPECT_EQ(GameData::UnlockLevel(), GetParam().level + 1);
}

/// How far the highest thing on show in the chips' window reaches into the title band, in pixels.
float DepthUnderTitle() {
    const Rect band = Board().TitleBGRt->WorldBounds();
    const Rect window = Board().puzzleRootRt->WorldBounds();
    float highest = -std::numeric_limits<float>::infinity();
    for (const Graphic* graphic : Board().GroupRoot->GetAllInChildren<Graphic>()) {
        const Label* label = dynamic_cast<const Label*>(graphic);
        // Inactive graphics and labels without text take up space but show nothing, so they do not
        // count.
        if (!graphic->node().IsActiveInTree() || (label && label->PlainText().empty())) continue;
        const Rect bounds = graphic->node().WorldBounds();
        // What lies wholly below the window is scrolled out of sight. Things above it are kept,
        // since reaching too high is what is being measured.
        if (bounds.IsEmpty() || bounds.max.y < window.min.y) continue;
        highest = std::max(highest, bounds.max.y);
    }
    // World units become pixels by the share of the screen's height. With the band's lower edge at
    // 3, the highest thing at 2.5, a world 10 high and 960 pixels, the result is -48, so it is
    // clear of the band. Zero or less passes.
    return (highest - band.min.y) / engine().screen().WorldRect().Height() * engine().screen().size.y;
}

TEST_P(EachClueBoard, RestsBelowItsTitleOnEveryScreenShape) {
    for (const Vec2 size : {Vec2{540, 960}, Vec2{540, 1170}, Vec2{768, 1024}}) {
        // The size is set before the restart, which then brings the game up in that shape.
        options.size = size;
        OpenLevel(Restart(), Mode::Puzzle, GetParam().level);
        EXPECT_LE(DepthUnderTitle(), 0) << size.x << "x" << size.y;
    }
}

// The first seven levels show each type once, so these seven cases cover a whole turn.
INSTANTIATE_TEST_SUITE_P(Puzzle, EachClueBoard,
                         testing::Values(Kind{"List", 1, 6}, Kind{"Gaps", 2, 3}, Kind{"Prompts", 3, 4},
                                         Kind{"Clues", 4, 7}, Kind{"Labels", 5, 5}, Kind{"Pairs", 6, 10},
                                         Kind{"Guess", 7, 1}),
                         [](const auto& kind) { return std::string(kind.param.name); });

TEST_F(PuzzleJourney, TheHomeEntranceOpensTheFirstBoard) {
    options.prefs["MalaysiaPuzzleModeUser"] = 1;
    options.prefs["current_unlock_level"] = 11;
    ReachHome(game());
    TapWhenReady(game(), "HomeViewManager.Play", static_cast<int>(Mode::Puzzle));
    WaitForScene(game(), "GamePuzzle");
    const Look look = game().TakeLook();
    EXPECT_EQ(look.level, 1);
    std::vector<Text> asked = GameInfoHolder::Instance()->currentLevel()->puzzleItems;
    std::vector<Text> shown = look.targets;
    // The board may list the words in another order than the level does, so both lists are sorted
    // first.
    std::ranges::sort(asked);
    std::ranges::sort(shown);
    EXPECT_EQ(shown, asked);
    EXPECT_EQ(Board().PuzzleDic.size(), asked.size());
}

TEST_F(PuzzleJourney, TwoFlightsInTheAirEachSolveTheirOwnClue) {
    // Levels 4 and 6 are the two whose types, 7 and 10, mark clues or pairs as solved.
    for (const int level : {4, 6}) {
        SCOPED_TRACE(level);
        OpenLevel(game(), Mode::Puzzle, level);
        const std::vector<Text> words = game().TakeLook().targets;
        SwipeWord(game(), words[0]);
        SwipeWord(game(), words[1]);
        game().Wait(kUntilAllHasLanded);
        const std::vector<std::string> state = BoardState();
        // Exactly two: if the second find replaced the first one's target, only one clue would be
        // solved.
        EXPECT_EQ(std::ranges::count_if(state, [](const std::string& line) { return line.ends_with(" solved"); }), 2);
        Quit();
    }
}

TEST_F(PuzzleJourney, AFindFarDownTheClueListScrollsToItsClue) {
    // Level 81 is level 4 plus eleven turns of seven, so it has the same type of board, with a
    // list of clues.
    OpenLevel(game(), Mode::Puzzle, 81);
    LetterGridLayoutPuzzle& board = Board();
    // The list must be taller than its window, or it could not scroll and the offsets below would
    // prove nothing.
    ASSERT_GT(board.DesRoot->Size().y, board.desSr->node().Size().y);
    EXPECT_EQ(board.desSr->Offset(), 0);

    const std::vector<Text> words = game().TakeLook().targets;
    SwipeWord(game(), words.back());
    game().Wait(kUntilAllHasLanded);
    // The last word's clue stands at the end of the list, so the list has to scroll as far as it
    // goes.
    EXPECT_EQ(board.desSr->Offset(), board.desSr->MaxOffset());
    EXPECT_TRUE(board.desDic.at(words.back())->complete);

    // Back up to the first clue, and the next open one is close enough not to move for.
    SwipeWord(game(), words.front());
    game().Wait(kUntilAllHasLanded);
    EXPECT_EQ(board.desSr->Offset(), 0);
}

TEST_F(PuzzleJourney, AFindInALowRowScrollsTheRowsFirst) {
    OpenScrollingBoard(5);
    LetterGridLayoutPuzzle& board = Board();
    // Repeats the helper's condition, because a failure inside the helper does not stop this test.
    ASSERT_GE(board.ChipRowCount(), 4);
    // The first open chip is a label in the top row, which rests a little below the title.
    EXPECT_FLOAT_EQ(board.sr->Offset(), clues::kLeastRowScroll);

    const Text last = game().TakeLook().targets.back();
    SwipeWord(game(), last);
    game().Wait(0.1);
    // Shortly after the swipe the rows are still scrolling and the letters have not set off, since
    // the chip has to be in view before they fly to it.
    EXPECT_FALSE(board.ChipOf(last)->isFlying);
    game().Wait(kUntilAllHasLanded);
    EXPECT_FLOAT_EQ(board.sr->Offset(), board.sr->MaxOffset());
    EXPECT_TRUE(board.ChipOf(last)->isReveal);
}

TEST_F(PuzzleJourney, OnlyCluesTallerThanTheirWindowScrollAndSaySo) {
    // Two weeks of boards, every type twice: some fit their window, some do not.
    std::set<bool> seen;
    for (int level = 1; level <= 14; ++level) {
        SCOPED_TRACE(level);
        OpenLevel(game(), Mode::Puzzle, level);
        // Worked out from the sizes alone and then compared with the flag, the scroll view and the
        // title, which must all agree.
        const bool scrolls = Board().GroupRoot->Size().y > Board().puzzleRootRt->Size().y;
        seen.insert(scrolls);
        EXPECT_EQ(Board().isScroll, scrolls);
        EXPECT_EQ(Board().sr->IsEnabled(), scrolls);
        EXPECT_EQ(ToUtf8(Board().TitleText->GetText()).ends_with("(Scroll for more clues)</size>"), scrolls);
        Quit();
    }
    // Both outcomes must occur within the fourteen levels, so that neither branch goes untested.
    EXPECT_EQ(seen.size(), 2u) << "every board scrolls, or none does";
}

/// Level 3 made into one of CAT and DOG, of this type, with only CAT described.
void OpenMadeUpLevel(Driver& game, int type) {
    ReachHome(game);
    JumpToLevel(Mode::Puzzle, 3);
    auto level = std::make_shared<WordPuzzle>();
    level->order = 3;
    level->type = type;
    level->LevelName = u"Odd";
    level->puzzleItems = {u"CAT", u"DOG"};
    // Shorter than the list of words, so DOG has no entry. For type 10 the description has two
    // halves, parted by an ampersand.
    level->targetDes = {type == 10 ? u"WILD&FISH" : u"- It purrs"};
    level->layout = {u"CATX", u"DOGX", u"XXXX", u"XXXX"};
    // The list counts from zero, so level 3 is at index 2. The jump is made again after the
    // exchange, so that the made-up level is the one to be opened.
    LevelData::Instance()->allLevelsData[2] = level;
    JumpToLevel(Mode::Puzzle, 3);
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::GamePuzzle);
    game.Wait(1);
}

TEST_F(PuzzleJourney, AnItemWithoutADescriptionHasAnEmptyOne) {
    for (const int type : {7, 10}) {
        SCOPED_TRACE(type);
        OpenMadeUpLevel(game(), type);
        ASSERT_EQ(game().TakeLook().scene, "GamePuzzle");
        // Each type fills only one of the two, so the sum is the number of words for both.
        EXPECT_EQ(Board().desDic.size() + Board().pairDic.size(), 2u);
        // DOG is the word without a description, and finding it must still solve its entry.
        SwipeWord(game(), u"DOG");
        game().Wait(kUntilAllHasLanded);
        EXPECT_THAT(BoardState(), testing::Contains(testing::EndsWith(" solved")));
        WinLevel(game());
        Quit();
    }
}

/// A level of a type that has no clue board still ends when its words are found, and its hint charges nothing.
TEST_F(PuzzleJourney, ATypeWithoutABoardCanStillBeWon) {
    // Three types without a clue board, then one too large and one negative.
    for (const int type : {2, 8, 9, 42, -1}) {
        SCOPED_TRACE(type);
        OpenMadeUpLevel(game(), type);
        ASSERT_EQ(game().TakeLook().scene, "GamePuzzle");
        // With no chips there is nothing for a hint to mark, while the words can still be found on
        // the letters.
        EXPECT_TRUE(Board().PuzzleDic.empty());

        const int coins = game().TakeLook().coins;
        game().Tap(kHint);
        EXPECT_EQ(game().TakeLook().coins, coins);
        WinLevel(game());
        Quit();
    }
}

}  // namespace
}  // namespace lexmoor

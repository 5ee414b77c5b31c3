/*
 * Checks the letter board through swipes, tools, saves and changes of mode, on a small hand-made
 * layout whose every letter is known. SetUp leaves the player at home with that layout saved, so a
 * test can still alter prefs or words before Open() builds the board. Cells are given as column
 * and row and turned into pixels from the current look, which keeps them right after a shuffle.
 * Results are read from the look, from the static lists of letters and lines, and from GameData.
 */
#include <gmock/gmock.h>

#include "board/layout/LetterLayout_Daily.h"
#include "board/trays/LetterTray.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "data/LevelData.h"
#include "data/Strategy.h"
#include "engine/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "matching/GUILinePath.h"
#include "matching/MatchedWordHandler.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/GameLine.h"
#include "matching/lines/LineColor.h"
#include "matching/lines/LinesController.h"
#include "play/GameController.h"
#include "play/PlayEvents.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/hud/UIViewController.h"
#include "support/Journey.h"
#include "support/JourneyBoard.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kLevel = 7;
// CAT runs right from (0, 0), DOG diagonally from (0, 1), HEN down from (4, 1) and EMU leftwards
// from (3, 5). The S after CAT makes the bonus word CATS.
constexpr TextView kRows[] = {u"CATSQ",  //
                              u"DZQZH",  //
                              u"QOZQE",  //
                              u"ZQGZN",  //
                              u"QZQZQ",  //
                              u"ZUMEZ"};
const std::vector<Text> kWords{u"CAT", u"DOG", u"HEN", u"EMU"};
// The 30 cells less the 12 letters of the four words, which share no cell. The S of CATS counts as
// a filler.
constexpr int kFillers = 18;

Text SavedBoard() {
    // The first two numbers are the column and row of the word's first letter and have to agree
    // with kRows: the E of EMU is in column 3, row 5.
    LayoutRecord record{{u"CAT", {u"CAT", 0, 0, 1, 0}},
                        {u"DOG", {u"DOG", 0, 1, 5, 0}},
                        {u"HEN", {u"HEN", 4, 1, 2, 0}},
                        {u"EMU", {u"EMU", 3, 5, 3, 0}}};
    // Walks the board row by row: index 13 is column 3 of row 2, a Q.
    for (int index = 0; index < 30; ++index)
        AddFiller(record, index, kRows[index / 5][index % 5], {index % 5, index / 5});
    return WriteStraightLayout(record);
}

/// A player on the home screen whose next level is the board above.
class Board : public Journey {
protected:
    // The order matters: SetWords copies the current level, which JumpToLevel has to choose first,
    // and the saved board has to hold the same words as the level.
    void SetUp() override {
        ReachHome(game());
        JumpToLevel(Mode::Normal, kLevel);
        SetWords(kWords);
        prefs().SetText(GameData::SaveLayoutStr(), SavedBoard());
    }

    void SetWords(std::vector<Text> words) {
        // A changed copy goes both into the level table, at index 6 for level 7, and into the
        // current level, so that either way of looking it up gives the same words.
        auto level = std::make_shared<WordLevel>(*GameInfoHolder::Instance()->currentLevel());
        level->puzzleItems = std::move(words);
        LevelData::Instance()->allLevelsData[kLevel - 1] = level;
        GameInfoHolder::Instance()->SetCurrentLevel(level);
    }

    void Open() {
        ApplicationSceneManager::Instance()->SwitchTo(SceneType::GamePlay);
        game().Wait(1.5);
    }
    void OpenDaily() {
        game().Play("Daily");
        game().Wait(1.5);
    }
    void Leave() {
        ApplicationSceneManager::Instance()->SwitchTo(SceneType::Home);
        WaitForScene(game(), "Home");
    }
    // Goes by way of the home screen without restarting the game, so static lists and prefs carry
    // over unless the game itself clears them.
    void Reopen() {
        Leave();
        Open();
    }
    /// Makes the level in play an old one.
    void MakeReplay() { GameData::SetUnlockLevel(kLevel + 1); }

    // Asks for a fresh look on each call, so the answer follows a board that has been turned.
    Vec2 At(Point cell) { return PixelsOf(game().TakeLook(), {cell}).front(); }
    /// Answers the sound of the release.
    std::string Swipe(const std::vector<Point>& cells) {
        game().Swipe(PixelsOf(game().TakeLook(), cells));
        // Only the last sound is answered, since picking letters may sound too. There has to be at
        // least one, as back() on an empty list is undefined.
        return game().TakeEvents().sounds.back();
    }
    void Find(TextView word) {
        SwipeWord(game(), word);
        game().Wait(2);
    }
    // Calls the handler directly instead of tapping the button, so it also works at moments when a
    // tap might not.
    void Shuffle() { PlayEvents::Of(Mode::Normal).handleShuffleEvent(); }
    void Fan() { PlayEvents::Of(Mode::Normal).handleFanEvent(); }

    std::vector<Point> GreyCells() {
        std::vector<Point> grey;
        for (const Look::Cell& cell : game().TakeLook().cells) {
            if (cell.grey) grey.push_back({*cell.col, *cell.row});
        }
        return grey;
    }
};

/// The letters whose centres lie on a bar, from its beginning to its end.
Text LettersUnder(const Node& bar) {
    // The map sorts the letters by their distance along the bar, so the word reads from the bar's
    // beginning even when it runs leftwards or diagonally on the board.
    std::map<float, char16_t> letters;
    for (const auto& [point, cell] : LetterTray::LetterDic) {
        const Vec2 onBar = bar.ToLocal(cell->node().WorldPosition());
        if (bar.LocalRect().Contains(onBar)) letters[onBar.x] = cell->character;
    }
    Text word;
    for (const auto& [distance, letter] : letters) word += letter;
    return word;
}

std::vector<Text> LinedWords() {
    std::vector<Text> words;
    for (const auto& line : LinesController::LineList) words.push_back(LettersUnder(line->node()));
    return words;
}

bool LettersAreUpright() {
    return std::ranges::all_of(LetterTray::LetterDic, [](const auto& entry) {
        // Measured in world space, so a turned board counts as upright as long as its letters are
        // turned back.
        return std::abs(entry.second->node().LocalToWorld().xAxis.Angle()) < 0.01f;
    });
}

Node& SelectionBar() { return GUILinePath::Instance()->LineImage->node(); }

TEST_F(Board, EachSwipeIsJudgedAndCountsTowardsTheCombo) {
    Open();
    // The rows run on one board and build on each other: a repeat is judged by the finds before
    // it, and each combo follows from the row above. EMU stays unfound, so the level does not end
    // on the way.
    const struct {
        const char* what;
        std::vector<Point> cells;
        const char* sound;
        int combo;
    } swipes[] = {
        {"a target", {{0, 0}, {2, 0}}, "word_right", 1},
        {"a bonus word", {{0, 0}, {3, 0}}, "word_bonus", 2},
        {"that target again", {{0, 0}, {2, 0}}, "word_already", 0},
        {"too far, off the line and back", {{0, 1}, {3, 4}, {1, 4}, {2, 3}}, "word_right", 1},
        {"that bonus word again", {{0, 0}, {3, 0}}, "word_already", 0},
        {"a target backwards", {{1, 5}, {3, 5}}, "word_wrong", 0},
        {"a target downwards", {{4, 1}, {4, 3}}, "word_right", 1},
        {"a tap", {{2, 2}}, "letter1", 0},
    };
    for (const auto& [what, cells, sound, combo] : swipes) {
        EXPECT_EQ(Swipe(cells), sound) << what;
        EXPECT_EQ(GameData::PlayingGameCombos(), combo) << what;
        EXPECT_FALSE(SelectionBar().IsActive()) << what;
    }
    EXPECT_THAT(game().TakeLook().found, ElementsAre(u"CAT", u"DOG", u"HEN"));
    EXPECT_THAT(game().TakeLook().bonus, ElementsAre(u"CATS"));
    EXPECT_THAT(LinedWords(), ElementsAre(u"CAT", u"DOG", u"HEN"));
}

TEST_F(Board, AMoveThatSnapsOffTheGridKeepsThePick) {
    Open();
    game().Down(At({2, 3}));
    game().Move(At({3, 4}));
    // From (2, 3) to (0, 0) is two columns and three rows, so it lies on no straight line. Three
    // diagonal steps would end in column -1, so the pick stays at G and Z.
    game().Move(At({0, 0}));
    EXPECT_EQ(LettersUnder(SelectionBar()), u"GZ");
    EXPECT_TRUE(game().TakeLook().Shows(u"GZ"));
}

TEST_F(Board, TwoSwipesWithinOneFrameAreBothJudged) {
    Open();
    for (const TextView word : {u"CAT", u"HEN"}) {
        const std::vector<Vec2> swipe = StraightSwipeFor(game().TakeLook(), word);
        // Goes straight to the pointer input with no game time in between, and without a move: the
        // release alone has to give the end of the word.
        engine().Pointer().Down(swipe.front());
        engine().Pointer().Up(swipe.back());
    }
    EXPECT_THAT(LinedWords(), ElementsAre(u"CAT", u"HEN"));
}

TEST_F(Board, TheReverseSwipeGroupMaySwipeBackwards) {
    // Set before the board is opened. The same swipe is wrong for other players.
    prefs().SetInt(segment::kBrazilReverseSwipeUser, 1);
    Open();
    Swipe({{1, 5}, {3, 5}});
    EXPECT_THAT(game().TakeLook().found, ElementsAre(u"EMU"));
}

TEST_F(Board, WhileATutorialAsksForAWordNoOtherCounts) {
    Open();
    // From here a target, a bonus word and a single tap are all judged wrong, until HEN itself is
    // swiped.
    PickupedLetterHandler::Instance()->RequestMatchWord = u"HEN";
    EXPECT_EQ(Swipe({{0, 0}, {2, 0}}), "word_wrong");
    EXPECT_EQ(Swipe({{0, 0}, {3, 0}}), "word_wrong");
    EXPECT_EQ(Swipe({{0, 0}}), "word_wrong");
    EXPECT_EQ(Swipe({{4, 1}, {4, 3}}), "word_right");
    EXPECT_THAT(game().TakeLook().found, ElementsAre(u"HEN"));
}

TEST_F(Board, APopupOrTutorialInMidSwipeClearsThePick) {
    Open();
    // Each entry opens its interruption when given true and ends it when given false, so both
    // kinds go through the same steps.
    const std::function<void(bool)> interruptions[] = {
        [](bool opens) {
            UIViewController& hud = *UIViewController::Instance();
            (opens ? hud.onPopupViewOnScreen : hud.onPopupViewClear)();
        },
        [](bool opens) {
            GuideViewController& guides = *GuideViewController::Instance();
            (opens ? guides.onGuideViewPresent : guides.onGuideViewDismiss)(guide::kHint);
        },
    };
    for (const auto& interrupt : interruptions) {
        game().Down(At({0, 0}));
        game().Move(At({2, 0}));
        interrupt(true);
        EXPECT_FALSE(SelectionBar().IsActive());
        // The A in the middle of the pick has to be back in its normal colour, not just the bar
        // hidden.
        EXPECT_EQ(LetterTray::GetLetter({1, 0})->letterText->GetColor(), WordGestureReceiver::kInk);
        // The finger is still down when the interruption comes. Neither its late release nor a
        // whole swipe of DOG may count or leave letters picked.
        game().Up(At({2, 0}));
        SwipeWord(game(), u"DOG");
        interrupt(false);
        EXPECT_THAT(PickupedLetterHandler::Instance()->pickupedWords, IsEmpty());
    }
    // Swiping works again afterwards, and HEN being the only find shows that CAT and DOG were not
    // counted.
    Find(u"HEN");
    EXPECT_THAT(game().TakeLook().found, ElementsAre(u"HEN"));
}

TEST_F(Board, AHintLendsItsColourToTheSwipeAndTheLine) {
    Open();
    PlayEvents::Of(Mode::Normal).handleHintEvent();
    game().Wait(3);
    ASSERT_THAT(LinesController::WordColor, SizeIs(1));
    // Taken as a copy, so the word and its colour index stay usable whatever Reopen does to the
    // map.
    const auto [word, index] = *LinesController::WordColor.begin();

    Reopen();
    const std::vector<Vec2> swipe = StraightSwipeFor(game().TakeLook(), word);
    game().Down(swipe.front());
    // The bar takes the hinted colour at the first touch, before the word is complete, and without
    // the alpha that the finished line has.
    EXPECT_EQ(GUILinePath::Instance()->LineImage->GetColor(), LineColor::GetColorNoAlpha(index));
    game().Up(swipe.back());
    EXPECT_THAT(LinedWords(), ElementsAre(word));
    EXPECT_EQ(LinesController::LineList[0]->image->GetColor(), LineColor::GetColor(index));
    EXPECT_THAT(LinesController::Instance()->LinesRoot->Children(), SizeIs(1));
}

TEST_F(Board, ItIsAsItWasLeftWhenReopened) {
    Open();
    Find(u"DOG");
    // One word is found before the turn and one after it, so lines from both positions have to be
    // restored.
    Shuffle();
    game().Wait(1.5);
    Find(u"EMU");
    Fan();
    const Vec2 corner = At({0, 0});
    const std::vector<Point> grey = GreyCells();
    const Color color = LinesController::LineList[1]->image->GetColor();
    // The first row is now below the last one: the shuffle has turned the board upside down.
    EXPECT_GT(corner.y, At({0, 5}).y);

    Reopen();
    EXPECT_LT(Distance(At({0, 0}), corner), 0.1f);
    EXPECT_TRUE(LettersAreUpright());
    EXPECT_EQ(GreyCells(), grey);
    EXPECT_THAT(LinedWords(), ElementsAre(u"DOG", u"EMU"));
    EXPECT_EQ(LinesController::LineList[1]->image->GetColor(), color);
}

TEST_F(Board, DamagedSavesAreDroppedAndTheFindsStay) {
    GameData::SetMatchLevelWordString(u"HEN,DOG");
    // Just one entry is usable: 9,9 is off the board, x and 2 are no pairs, 0,0 holds the C of
    // CAT, and 1,1 appears twice but counts once.
    prefs().SetString(GameData::FanWordSaveKey(), "9,9;x;0,0;1,1;1,1;2");
    prefs().SetString(GameData::WordColorSaveKey(), "HEN,99;DOG,4");
    Open();
    EXPECT_THAT(GreyCells(), ElementsAre(Point{1, 1}));
    EXPECT_EQ(LinesController::LineList[1]->image->GetColor(), LineColor::GetColor(4));

    // This layout cannot be restored, so a new board of 30 cells is made and the lines are drawn
    // at the words' new places.
    prefs().SetString(GameData::SaveLayoutStr(), "CAT,CAT,4,4,1");
    Reopen();
    EXPECT_THAT(game().TakeLook().cells, SizeIs(30));
    EXPECT_THAT(LinedWords(), ElementsAre(u"HEN", u"DOG"));
    // What the fan took was taken from the old board: the new one has all its letters.
    EXPECT_THAT(GreyCells(), IsEmpty());
    EXPECT_FALSE(prefs().HasKey(GameData::FanWordSaveKey()));
    // A fan on the new board is saved and restored as usual.
    Fan();
    Reopen();
    EXPECT_THAT(GreyCells(), SizeIs(5));
}

TEST_F(Board, OtherWordsDiscardWhatWasSaved) {
    // Without the hand-made layout the game makes and saves a board of its own.
    prefs().DeleteKey(GameData::SaveLayoutStr());
    Open();
    Find(u"CAT");
    Leave();
    SetWords({u"CAT", u"HORSE"});
    Open();
    // CAT is a target in both lists, but its find belongs to the old set of words and goes with
    // it.
    EXPECT_THAT(game().TakeLook().found, IsEmpty());
    Find(u"HORSE");
    EXPECT_THAT(LinedWords(), ElementsAre(u"HORSE"));
}

TEST_F(Board, ALevelEndsWhenEveryTargetIsFoundAndNotByCount) {
    // Four finds are saved, as many as there are targets, but OWL and ELK are not among them. HEN
    // makes five and the level still goes on until EMU, the last real target.
    GameData::SetMatchLevelWordString(u"CAT,DOG,OWL,ELK");
    Open();
    Find(u"HEN");
    EXPECT_EQ(game().TakeLook().scene, "GamePlay");
    Find(u"EMU");
    EXPECT_TRUE(game().WaitUntil([](const Look& look) { return look.scene != "GamePlay"; }));
}

TEST_F(Board, AWordWithoutRoomIsNoTarget) {
    // Announced before the board is built, which is when the twelve-letter word turns out not to
    // fit and is reported.
    ExpectError("没有任何摆放::ENCYCLOPEDIA");
    SetWords({u"ENCYCLOPEDIA", u"ATLAS"});
    Open();
    EXPECT_THAT(game().TakeLook().targets, ElementsAre(u"ATLAS"));
}

TEST_F(Board, AReplayStartsUprightAndGivesNoBonusWords) {
    Open();
    MakeReplay();
    EXPECT_EQ(Swipe({{0, 0}, {3, 0}}), "word_wrong");
    Find(u"DOG");
    // Found before the turn, DOG has to get its line at the upright place after reopening.
    Shuffle();
    Reopen();
    Find(u"EMU");
    EXPECT_FALSE(GameData::IsRotate());
    EXPECT_LT(At({0, 0}).y, At({0, 5}).y);
    EXPECT_THAT(LinedWords(), ElementsAre(u"DOG", u"EMU"));
}

TEST_F(Board, ShufflesThatAreCutShortLeaveItUprightAndNotBusy) {
    Open();
    // Each new shuffle starts before the last one has ended, yet the count stays at 1 instead of
    // adding up.
    for (const double pause : {0.1, 0.5, 0.9}) {
        Shuffle();
        game().Wait(pause);
        EXPECT_EQ(GameController::io, 1);
    }
    game().Wait(0.2);
    EXPECT_EQ(GameController::io, 0);
    EXPECT_TRUE(LettersAreUpright());
    // Three half turns, cut short or not, leave the board upside down.
    EXPECT_GT(At({0, 0}).y, At({0, 5}).y);

    Shuffle();
    game().Wait(0.5);
    // The view appearing in the middle of a shuffle ends the busy state at once. The fourth half
    // turn still counts, so the board is upright again.
    PlayEvents::Of(Mode::Normal).onViewWillAppear();
    EXPECT_EQ(GameController::io, 0);
    game().Wait(1);
    EXPECT_TRUE(LettersAreUpright());
    EXPECT_LT(At({0, 0}).y, At({0, 5}).y);
}

TEST_F(Board, TheFanTakesFiveFillersForItsPriceUntilNoneAreLeft) {
    Open();
    const float price = GameData::priceForFan();
    GameData::SetFreeFan(0);
    // Adds the difference, which may be negative, so that the balance is one coin short of the
    // price.
    GameData::GetCoin(price - 1 - GameData::CoinBalance());
    Fan();
    EXPECT_THAT(GreyCells(), IsEmpty());

    GameData::SetFreeFan(1);
    // The balance becomes price - 1 + 4 * price + 1, five times the price. The first fan is free,
    // the next three are paid, the fourth of all taking the last 3 fillers, and the fifth finds
    // none and costs nothing. That leaves twice the price.
    GameData::GetCoin(4 * price + 1);
    for (const int grey : {5, 10, 15, kFillers, kFillers}) {
        Fan();
        EXPECT_THAT(GreyCells(), SizeIs(grey));
        EXPECT_EQ(UIViewController::Instance()->FanBtn->IsInteractable(), grey < kFillers);
    }
    EXPECT_EQ(GameData::CoinBalance(), 2 * price);

    Reopen();
    EXPECT_FALSE(UIViewController::Instance()->FanBtn->IsInteractable());
}

TEST_F(Board, EveryLineReachesTheSunOnceInBothKindsOfFlight) {
    Lifetime listener;
    std::vector<bool> arrivals;
    // Both kinds of flight report into one list. The subscriptions are made once and have to stay
    // valid through the Restart between the rounds.
    LinesController::OnLineMoveOver.Add(&listener, [&](bool isLast) { arrivals.push_back(isLast); });
    LinesController::OnLineMoveOverNewTheme.Add(&listener, [&](bool isLast) { arrivals.push_back(isLast); });

    for (const int theme : {1, 0}) {
        GameData::SetTheme(theme);
        arrivals.clear();
        Open();
        // The second round plays the level after kLevel, whose words are not kWords, so the
        // targets are read from the screen.
        const std::vector<Text> targets = game().TakeLook().targets;
        for (const Text& word : targets) Find(word);
        game().Wait(8);
        EXPECT_EQ(arrivals.size(), targets.size());
        // The comparison gives 1 or 0: with theme 0 exactly one arrival is marked as the last,
        // with theme 1 none is.
        EXPECT_EQ(std::ranges::count(arrivals, true), theme == 0);
        ReachHome(Restart());
        JumpToLevel(Mode::Normal, kLevel + 1);
    }
}

TEST_F(Board, AnotherModeGetsNothingOfTheLastBoard) {
    Open();
    Find(u"CAT");
    // Leaves with the finger still down on the H and lifts it only at home, so an unfinished pick
    // must not reach the next board.
    game().Down(At({4, 1}));
    Leave();
    game().Up({});

    JumpToLevel(Mode::Hide, kLevel);
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::GameHide);
    WaitForScene(game(), "GameHide");
    const Text word = game().TakeLook().targets.front();
    Find(word);
    EXPECT_THAT(LinedWords(), ElementsAre(word));
    Leave();

    JumpToLevel(Mode::Normal, kLevel);
    // The hand-made words are put back after the other mode, as the saved board with its find of
    // CAT holds only for them.
    SetWords(kWords);
    Open();
    Find(u"HEN");
    EXPECT_THAT(game().TakeLook().cells, SizeIs(30));
    EXPECT_THAT(LinedWords(), ElementsAre(u"CAT", u"HEN"));
}

TEST_F(Board, AModeChangeLetsGoOfTheLastModesCells) {
    Open();
    // A handle tests false once its cell is gone, so it can show that the mode change released the
    // cell.
    const Handle<WordGestureReceiver> cell = LetterTray::GetLetter({0, 0});
    ASSERT_TRUE(cell);
    Leave();

    GameData::SetCurrentMode(Mode::Hide);
    game().Wait(0.1);
    EXPECT_FALSE(cell);
    EXPECT_EQ(LetterTray::GetLetter({0, 0}), nullptr);
    // Neither call has cells left to work on; both have to cope with an empty tray.
    LetterTray::GuideSetState(u"CAT");
    LetterTray::CloseAll();

    JumpToLevel(Mode::Normal, kLevel);
    SetWords(kWords);
    Open();
    EXPECT_THAT(game().TakeLook().cells, SizeIs(30));
    Find(u"CAT");
    EXPECT_THAT(LinedWords(), ElementsAre(u"CAT"));
}

TEST_F(Board, TheFirstLevelOfEveryLanguageFitsItsTutorialBoard) {
    for (int language = 0; language < kLanguageCount; ++language) {
        LanguageService::SetCurrentLanguage(LanguageType(language));
        // A language without levels has no first level to lay out.
        if (LevelData::Instance()->allLevelsData.empty()) continue;
        JumpToLevel(Mode::Normal, 1);
        // Unlocking only level 1 and forgetting that it was played makes the player new again for
        // each language.
        GameData::SetUnlockLevel(1);
        prefs().DeleteKey(GuideViewController::FirstPlayLevel1());
        SCOPED_TRACE(LanguageService::GetLanguageName());

        LetterLayout::Instance()->GetLayoutWay();
        const int side = LetterLayout::Instance()->IsFourColRow() ? 4 : 5;
        EXPECT_EQ(LetterLayout::Size(), (GridSize{side, side}));
        // The tutorial board is not written to the save.
        EXPECT_FALSE(prefs().HasKey(GameData::SaveLayoutStr()));
    }
}

TEST_F(Board, TheDailyBoardStopsSwipesAtBarriersAndLastsForItsDay) {
    JumpToLevel(Mode::Normal, 100);
    // The third cell of the top row.
    LevelData::Instance()->stringLevelData = {std::string(92, '1') + "0"};
    OpenDaily();
    const Look first = game().TakeLook();
    ASSERT_THAT(first.cells, SizeIs(99));
    EXPECT_TRUE(first.cells[2].barrier);

    game().Down(At({0, 0}));
    game().Move(At({4, 0}));
    // The move aims at the fifth column, but the pick ends before the barrier in the third.
    EXPECT_THAT(PickupedLetterHandler::Instance()->pickupedWords, SizeIs(2));
    // Released on the starting cell, so this swipe finds nothing and the word below is the only
    // find.
    game().Up(At({0, 0}));
    Find(first.targets.front());

    Leave();
    OpenDaily();
    EXPECT_EQ(GridOf(game().TakeLook()), GridOf(first));
    EXPECT_THAT(game().TakeLook().found, SizeIs(1));

    Leave();
    // With another day saved, both the board and its finds have to be made anew.
    prefs().SetString("en_Daily_CurrentLevelLetterLayoutDate", "2026:3:13");
    OpenDaily();
    EXPECT_NE(GridOf(game().TakeLook()), GridOf(first));
    EXPECT_THAT(game().TakeLook().found, IsEmpty());
}

}  // namespace
}  // namespace lexmoor

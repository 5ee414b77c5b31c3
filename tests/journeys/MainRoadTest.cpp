/*
 * Plays the Normal and Hide modes and checks what a player would lose or gain by it: coins, hints,
 * covered letters and found words. The tests swipe words on the board or tap the toolbar, wait for
 * whatever flies to land, and then compare the chips, the cells and the coin balance with
 * expectations worked out from the level itself. Many of them interrupt the game in mid-flight or
 * restart it, since the saved state must then give the same result as uninterrupted play. Chips
 * are read from the open panel and must be fetched again after a level is reopened.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "engine/ui/Label.h"
#include "matching/lines/GameLine.h"
#include "panels/LetterGridLayout.h"
#include "panels/NormalPuzzle.h"
#include "panels/hide/HidePuzzle.h"
#include "play/GameController.h"
#include "play/effects/FlyWordController.h"
#include "shell/ApplicationSceneManager.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using namespace toolbar;

using testing::Contains;

// Seconds that outlast a word's letters, a hint and the coins they set free. The state is compared
// only after this, because chips and balance change when something lands.
constexpr double kUntilAllHasLanded = 4;

LetterGridLayout& Panel() { return *LetterGridLayout::Instance(); }

// Lists the chips in the panel's own order, so an index here also fits PanelState. The cast is to
// a reference and throws if a chip is not of the asked type, so a mode's own chip type may be
// asked for only in that mode.
template <class Chip = Puzzle>
std::vector<Chip*> Chips() {
    std::vector<Chip*> chips;
    for (const auto& [word, chip] : Panel().PuzzleDic) chips.push_back(&dynamic_cast<Chip&>(*chip));
    return chips;
}

/// What each chip reads, with a mark when it is hinted or found.
std::vector<std::string> PanelState() {
    std::vector<std::string> state;
    for (const Puzzle* chip : Chips()) {
        // Found outranks hinted, so a chip that was first hinted and then found reads as found.
        state.push_back(ToUtf8(chip->WordText->PlainText()) + (chip->isReveal   ? " found"
                                                               : chip->haveHint ? " hinted"
                                                                                : ""));
    }
    return state;
}

int CoveredLetters() {
    // Outside Hide mode the chips are of another type and the cast in Chips would throw.
    if (!GameData::IsHide()) return 0;
    int covered = 0;
    for (const HidePuzzle* chip : Chips<HidePuzzle>()) covered += static_cast<int>(chip->coinDic.size());
    return covered;
}

/// Every cell's letter, place and state.
std::vector<std::string> BoardState(const Look& look) {
    std::vector<std::string> state;
    for (const Look::Cell& cell : look.cells) {
        // The shift by a quarter moves the rounding limit away from halves, where cells may well
        // lie. Unshifted, 10.5 and 10.4999 would round to 11 and 10 after a restart; shifted, both
        // give 11.
        state.push_back(Format("{0} {1},{2} {3}", cell.letter, std::lround(cell.centre.x + 0.25f),
                               std::lround(cell.centre.y + 0.25f), cell.grey));
    }
    // Cells may be listed in another order after a restart, and only the set of them matters.
    std::ranges::sort(state);
    return state;
}

class MainRoad : public Journey {
protected:
    int Coins() { return game().TakeLook().coins; }
    // GetCoin changes the balance by an amount, so the difference is passed: from 120 to 50 it is
    // given -70.
    void SetCoins(float coins) { GameData::GetCoin(coins - GameData::CoinBalance()); }

    void Reopen() {
        // Mode and level are read before the restart, while the old board can still tell them.
        const Mode mode = GameData::CurrentMode();
        const int level = game().TakeLook().level;
        OpenLevel(Restart(), mode, level);
    }

    /// False when the board has none left.
    bool SwipeBonusWord() {
        // Looks at the current board each time, so it can be called in a loop until no bonus word
        // remains.
        const std::vector<Vec2> cells = FindBonusWord(game().TakeLook());
        if (!cells.empty()) game().Swipe(cells);
        return !cells.empty();
    }

    /// A word of the level under coins, and two other words of the level that share some of its letters, each its own.
    struct Hidden {
        Text word, first, second;
        /// What its chip shows once both are found, and what is saved.
        std::string shown, saved;
        // Counts letters of the hidden word, so a letter that occurs twice in it counts twice.
        int uncovered = 0;
    };

    /// Hides all of one word of a level, and picks the two finds that will uncover it. Whatever words the level
    /// deals, the save that it reads also names a word it lacks and one that it has with a shorter cover.
    Hidden OpenWithOneWordHidden() {
        OpenLevel(game(), Mode::Hide, 12);
        const std::vector<Text> words = game().TakeLook().targets;
        const auto shares = [](const Text& a, const Text& b) {
            return std::ranges::any_of(a, [&](char16_t c) { return b.find(c) != Text::npos; });
        };
        Hidden hidden;
        for (const Text& word : words) {
            // Takes the first word that has at least two partners. The partners need only share
            // letters with it, not with each other.
            std::vector<Text> others;
            for (const Text& other : words) {
                if (other != word && shares(other, word)) others.push_back(other);
            }
            if (others.size() < 2) continue;
            hidden = {word, others[0], others[1]};
            break;
        }
        EXPECT_FALSE(hidden.word.empty()) << "no word of level 12 shares letters with two others";
        const Text& partly = *std::ranges::find_if(words, [&](const Text& w) { return w != hidden.word; });
        // Entries are a word and one digit per letter, 1 for covered, joined by semicolons.
        prefs().SetString(GameData::HideTextCharacterSaveKey(), "GONE:1111;" + ToUtf8(hidden.word) + ":" +
                                                                    std::string(hidden.word.size(), '1') + ";" +
                                                                    ToUtf8(partly) + ":1");
        Reopen();
        // The count matches the hidden word alone, so the other two entries must have covered
        // nothing.
        EXPECT_EQ(CoveredLetters(), std::ssize(hidden.word));

        std::string cover;
        for (const char16_t letter : hidden.word) {
            // With CAT hidden and TOP and ARM found, the A and the T are uncovered: the chip shows
            // _AT, the cover is 100 and two letters are uncovered.
            const bool found = (hidden.first + hidden.second).find(letter) != Text::npos;
            hidden.shown += found ? ToUtf8(TextView(&letter, 1)) : "_";
            cover += found ? '0' : '1';
            hidden.uncovered += found;
        }
        hidden.saved = ToUtf8(hidden.word) + ":" + cover;
        return hidden;
    }

    /// The chip of a word, counted as the panel lists them.
    static std::size_t ChipIndex(const Text& word) {
        // The word must be on the panel. For one that is not, the result equals the number of
        // chips and is no valid index.
        const auto chips = Chips();
        return std::ranges::find(chips, word, &Puzzle::puzzle) - chips.begin();
    }
};

class TenLevels : public MainRoad, public testing::WithParamInterface<Mode> {
protected:
    void UseEveryToolThenQuitAndResume() {
        // The last word is found by swiping, which leaves earlier chips open for the hint.
        SwipeWord(game(), Chips().back()->puzzle);
        game().Tap(kHint);
        game().Tap(kFan);
        game().Tap(kShuffle);
        // Nothing may be in the air when the state is noted, or the restored board would be
        // compared with one that is still changing.
        game().Wait(kUntilAllHasLanded);
        const Look before = game().TakeLook();
        const std::vector<std::string> panel = PanelState();

        Reopen();
        const Look after = game().TakeLook();
        EXPECT_EQ(BoardState(after), BoardState(before));
        EXPECT_EQ(PanelState(), panel);
        // Without a hinted chip the comparison would hold even if hints were not saved at all.
        EXPECT_THAT(panel, Contains(testing::EndsWith("hinted")));
        EXPECT_TRUE(after.found == before.found && after.bonus == before.bonus);
    }
};

TEST_P(TenLevels, EndWithExactlyTheCoinsThatTheRulesGive) {
    OpenLevel(game(), GetParam(), 5);
    // With no free uses left, the hint and the fan are charged in full. Their prices, 50 and 75,
    // are taken off in advance because level 9 uses each once; the shuffle costs nothing.
    GameData::SetFreeHint(0);
    GameData::SetFreeFan(0);
    int expected = Coins() - 50 - 75;
    int bonusWords = 0;

    for (int level = 5; level <= 14; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(game().TakeLook().level, level);
        EXPECT_EQ(CoveredLetters() > 0, GetParam() == Mode::Hide && level >= 6);
        // Each covered letter brings one coin when it is uncovered. They are counted on entering
        // the level, before any find changes the number.
        expected += CoveredLetters();
        while (SwipeBonusWord()) ++bonusWords;
        // Done after the bonus words are found and before the level is won, so the restart must
        // carry over the unpaid words as well.
        if (level == 9) UseEveryToolThenQuitAndResume();
        WinLevel(game());
        Continue(game());
    }
    ASSERT_GT(bonusWords, 0);
    EXPECT_EQ(game().TakeLook().level, 15);
    // Two coins for each bonus word. Starting at 500, with 30 covered letters and 4 bonus words,
    // the end is 500 - 125 + 30 + 8 = 413.
    EXPECT_EQ(Coins(), expected + 2 * bonusWords);
}

INSTANTIATE_TEST_SUITE_P(MainRoad, TenLevels, testing::Values(Mode::Normal, Mode::Hide),
                         [](const auto& mode) { return std::string(ModeName(mode.param)); });

TEST_F(MainRoad, AHintNeedsItsFullPriceAndAStillBoard) {
    OpenLevel(game(), Mode::Normal, 12);
    GameData::SetFreeHint(0);
    SetCoins(49);
    game().Tap(kHint);
    EXPECT_FALSE(Chips()[0]->haveHint);

    SetCoins(50);
    // The coins now suffice, so only the moving board can turn the hint away. The wait that
    // follows lets the shuffle end, and the same tap then succeeds.
    game().Tap(kShuffle);
    game().Tap(kHint);
    EXPECT_FALSE(Chips()[0]->haveHint);

    game().Wait(1.1);
    game().Tap(kHint);
    EXPECT_TRUE(Chips()[0]->haveHint);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(MainRoad, RestoredHintsLeaveTheButtonOnWhileAWordIsStillOpen) {
    OpenLevel(game(), Mode::Normal, 5);
    const std::vector<Text> words = Panel().PuzzleDic.Keys();
    ASSERT_EQ(words.size(), 4u);
    SwipeWord(game(), words[0]);
    // Four entries are saved for four words, but only one is a usable hint: the others are a found
    // word, an unknown word and a repeat. Counting entries would make it look as if no word were
    // left to hint.
    prefs().SetString(GameData::HintWordSaveKey(), ToUtf8(Join({words[0], words[1], u"NOWHERE", words[1]}, u",")));
    Reopen();

    game().Tap(kHint);
    game().Tap(kHint);
    EXPECT_EQ(prefs().GetString(GameData::HintWordSaveKey()), ToUtf8(Join({words[1], words[2], words[3]}, u",")));
    const int coins = Coins();
    // Every open word now has its hint, so the button is gone, and it must stay gone after a
    // restart.
    EXPECT_EQ(game().TakeLook().FindButton(kHint), nullptr);
    Reopen();
    EXPECT_EQ(game().TakeLook().FindButton(kHint), nullptr);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(MainRoad, AHintThatLandsAfterItsChipHasGoneMarksNothing) {
    OpenLevel(game(), Mode::Normal, 12);
    game().Tap(kHint);
    // The chips are removed while the hint is still on its way. When it arrives it has no chip to
    // mark, and no line may be left under the panel.
    Panel().ReturnAllCell();
    game().Wait(kUntilAllHasLanded);
    EXPECT_TRUE(Panel().node().Parent()->GetAllInChildren<GameLine>().empty());
}

TEST_F(MainRoad, LevelsMaskTheirWordsFromTheFifteenthOn) {
    const std::pair<int, std::vector<int>> cases[] = {{11, {}}, {15, {0}}, {17, {}}, {19, {0, 3}}};
    for (const auto& [level, expected] : cases) {
        OpenLevel(Restart(), Mode::Normal, level);
        std::vector<int> masked;
        for (int index = 0; const NormalPuzzle* chip : Chips<NormalPuzzle>()) {
            // A masked chip shows its first letter and an underscore for each of the rest: HOUSE
            // reads H____.
            if (chip->WordText->PlainText() == chip->puzzle[0] + Text(chip->puzzle.size() - 1, u'_'))
                masked.push_back(index);
            ++index;
        }
        EXPECT_EQ(masked, expected) << "level " << level;
    }
}

TEST_F(MainRoad, AnArabicWordsFirstLetterLandsOnTheRight) {
    options.systemLanguage = "ar";
    OpenLevel(game(), Mode::Normal, 12);
    const Puzzle& chip = *Chips()[0];
    SwipeWord(game(), chip.puzzle);
    // The flying letters are collected right after the swipe, while they still hang under the
    // controller, and in the order of the word.
    const std::vector<Node*> letters = FlyWordController::Instance()->node().Children();
    ASSERT_EQ(letters.size(), chip.puzzle.size());
    const Rect place = chip.node().WorldBounds();
    game().Wait(kUntilAllHasLanded);

    // Starting from the chip's right edge, each letter must lie further left than the one before.
    // The exchange hands over the old position and stores the new one in a single step.
    float previous = place.max.x;
    for (const Node* letter : letters) {
        EXPECT_TRUE(place.Contains(letter->WorldPosition()));
        EXPECT_LT(letter->WorldPosition().x, std::exchange(previous, letter->WorldPosition().x));
    }
}

TEST_F(MainRoad, AKilledFlightOrShuffleHoldsNothingUp) {
    OpenLevel(game(), Mode::Normal, 12);
    SwipeWord(game(), Chips()[0]->puzzle);
    ASSERT_TRUE(ApplicationSceneManager::Instance()->isWordFlying());
    // Killing the tweens ends the flight without letting it finish. The chip must still count as
    // found and the game must not wait for the letters.
    for (Node* letter : FlyWordController::Instance()->node().Children()) KillTweens(*letter);
    EXPECT_FALSE(ApplicationSceneManager::Instance()->isWordFlying());
    EXPECT_TRUE(Chips()[0]->isReveal);

    // The counter is raised for as long as the tween lives, and a kill must lower it just as a
    // normal end does.
    const Tween turn = GameController::BusyDuring(Panel().Animate().RotateBy(Panel().node(), 90, 1));
    EXPECT_EQ(GameController::io, 1);
    turn.Kill();
    EXPECT_EQ(GameController::io, 0);
}

TEST_F(MainRoad, EachOfTwoQuickFindsUncoversItsOwnLetters) {
    const Hidden hidden = OpenWithOneWordHidden();
    const int coins = Coins();
    SwipeWord(game(), hidden.first);
    // There is no wait between the swipes, so the second find starts while the first word's
    // letters are still flying. A letter that both words contain is paid once.
    SwipeWord(game(), hidden.second);
    game().Wait(kUntilAllHasLanded);
    EXPECT_EQ(PanelState()[ChipIndex(hidden.word)], hidden.shown);
    EXPECT_EQ(prefs().GetString(GameData::HideTextCharacterSaveKey()), hidden.saved);
    EXPECT_EQ(Coins(), coins + hidden.uncovered);
}

TEST_F(MainRoad, CoinsInTheAirArePaidOnceWhateverCutsThemShort) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"quitting", [this] { Restart().Wait(kUntilAllHasLanded); }},
        {"leaving", [this] { game().Back(); }},
        {"pausing", [this] { game().Pause(), game().Resume(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        // While the letter flies to its coin, and while the coin flies to the counter.
        for (const double seconds : {1.2, 2.0}) {
            OpenLevel(Restart(), Mode::Hide, 11);
            Restart();
            const Hidden hidden = OpenWithOneWordHidden();
            const int coins = Coins();
            SwipeWord(game(), hidden.first);
            game().Wait(seconds);
            // Nothing is paid yet at the moment of the interruption, so the coins seen later come
            // from what was still in the air.
            ASSERT_EQ(Coins(), coins);
            interrupt();
            game().Wait(kUntilAllHasLanded);
            int uncovered = 0;
            // Only the first of the two finds is made here, so the letters are counted anew
            // against that word; the count in Hidden covers both.
            for (const char16_t letter : hidden.word) uncovered += hidden.first.find(letter) != Text::npos;
            EXPECT_EQ(Coins(), coins + uncovered) << name << " after " << seconds;
        }
    }
}

TEST_F(MainRoad, TheBoardStaysClearOfTheToolbarOverABanner) {
    options.settings.ads = "placeholder";
    OpenLevel(game(), Mode::Hide, 60);
    const Look look = game().TakeLook();
    const Vec2 boardFoot = Panel().node().Parent()->WorldBounds().min;
    // The board's lowest edge in the world becomes a pixel position that grows downwards, so
    // staying clear means a smaller value than the button's upper edge.
    EXPECT_LT(engine().screen().ToPixels(boardFoot).y, look.FindButton(kShuffle)->bounds.min.y);
}

TEST_F(MainRoad, ABonusWordIsPaidForEvenIfThePlayerQuitsBeforeItsCoinsFly) {
    OpenLevel(game(), Mode::Normal, 40);
    const int coins = Coins();
    ASSERT_TRUE(SwipeBonusWord());
    WinLevel(game());
    // The level is won but its payment has not been made, which is the moment at which the player
    // quits.
    game().Wait(0.3);
    ASSERT_EQ(Coins(), coins);
    ReachHome(Restart());
    EXPECT_EQ(Coins(), coins + 2);
}

TEST_F(MainRoad, BonusWordsAreNotPaidForByAnotherModesLevel) {
    OpenLevel(game(), Mode::Normal, 40);
    ASSERT_TRUE(SwipeBonusWord());
    game().Wait(kUntilAllHasLanded);
    game().Back();
    OpenLevel(game(), Mode::Hide, 5);
    // Read after the Hide level has opened, so a payment for the Normal level's bonus word would
    // show up as a difference. Level 5 has no covered letters that could add coins of its own.
    const int coins = Coins();
    WinLevel(game());
    Continue(game());
    EXPECT_EQ(Coins(), coins);
}

}  // namespace
}  // namespace lexmoor

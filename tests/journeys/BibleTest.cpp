/*
 * Plays Bible levels, where the words to find are part of a passage shown as coloured text with a
 * tile over each open word. The helpers read the panel of the layout in play, so they are of use
 * only after OpenLevel. Most scenarios change the saved state or the level data, open the level
 * again and compare the passage, the finds and the board with what was there before.
 */
#include <gmock/gmock.h>

#include "board/trays/LetterTray.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "engine/ui/Label.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/GameLine.h"
#include "matching/lines/LinesController.h"
#include "panels/bible/LetterGridLayoutBible.h"
#include "shell/ApplicationSceneManager.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using namespace toolbar;

using testing::Contains;
using testing::HasSubstr;

constexpr double kUntilAllHasLanded = 4;

// The cast to a reference throws std::bad_cast when the layout in play is not the Bible one.
LetterGridLayoutBible& Panel() { return dynamic_cast<LetterGridLayoutBible&>(*LetterGridLayout::Instance()); }
Text Shown() { return Panel().ContentText->GetText(); }
// Builds the complete colour markup of a word, so that a match proves the word and its colour
// together.
Text Tagged(TextView word, std::string_view hex) {
    return ToText(Format("<Color=#{0}>", hex)) + Text(word) + u"</Color>";
}

class Bible : public Journey {
protected:
    Look look() { return game().TakeLook(); }
    void Reopen() { OpenLevel(Restart(), Mode::Bible, look().level); }
};

TEST_F(Bible, APassageIsPlayedToItsEndWithEveryToolAndRestoredOnTheWay) {
    OpenLevel(game(), Mode::Bible, 9);
    const std::vector<Text> words = OpenWords(look());
    // One word is found and another gets the hint, which leaves at least one untouched and the
    // level unfinished.
    ASSERT_GE(words.size(), 3u);
    const std::string hex = ToUtf8(Panel().ThemeHexStr);
    for (const Text& word : words) EXPECT_THAT(ToUtf8(Shown()), HasSubstr(ToUtf8(Tagged(word, hex))));

    SwipeWord(game(), words.back());
    game().Tap(kHint);
    game().Tap(kFan);
    game().Tap(kShuffle);
    game().Wait(kUntilAllHasLanded);
    const Text markup = Shown();
    // The hint went to the first open word, which is now white, while the found last word has lost
    // the theme colour.
    EXPECT_THAT(ToUtf8(markup), HasSubstr(ToUtf8(Tagged(words.front(), "FFFFFFFF"))));
    EXPECT_THAT(ToUtf8(markup), testing::Not(HasSubstr(ToUtf8(Tagged(words.back(), hex)))));
    EXPECT_EQ(Panel().ContentText->PlainText(), GameInfoHolder::Instance()->currentLevel()->As<WordBible>()->original);
    const Look before = look();

    Reopen();
    EXPECT_EQ(Shown(), markup);
    // The text on screen and the saved text both have to equal the markup from before the restart.
    EXPECT_EQ(prefs().GetText(GameData::ContentWithColorSaveKey()), markup);
    EXPECT_EQ(look().found, before.found);
    EXPECT_TRUE(Panel().ChipOf(words.front())->haveHint);
    EXPECT_TRUE(Panel().ChipOf(words.back())->isReveal);

    WinLevel(game());
    Continue(game());
    EXPECT_EQ(look().scene, "GameBible");
    EXPECT_EQ(look().level, 10);
}

TEST_F(Bible, EachTileLiesOverItsWord) {
    OpenLevel(game(), Mode::Bible, 1);
    const Label& text = *Panel().ContentText;
    for (const auto& [word, tile] : Panel().PuzzleDic) {
        const Rect place = tile->node().WorldBounds();
        // Only the first occurrence is looked up. A four-letter word found at index 10 has its
        // first letter at 10 and its last at 13.
        const int start = static_cast<int>(text.PlainText().find(word));
        const Vec2 first = text.CharacterWorldPosition(start);
        const Vec2 last = text.CharacterWorldPosition(start + static_cast<int>(word.size()) - 1);
        EXPECT_TRUE(place.Contains(first) && place.Contains(last)) << ToUtf8(word);
    }
}

TEST_F(Bible, AFindSavedInAnotherCasingIsTakenAsItsTarget) {
    OpenLevel(game(), Mode::Bible, 1);
    const Text word = OpenWords(look()).front();
    GameData::SetMatchLevelWordString(ToUpper(word));
    Reopen();
    EXPECT_THAT(look().found, testing::ElementsAre(word));
    EXPECT_TRUE(Panel().ChipOf(word)->isReveal);
}

TEST_F(Bible, AFoundWordIsDrawnOnABoardThatWasMadeAnew) {
    OpenLevel(game(), Mode::Bible, 9);
    const Text word = OpenWords(look()).front();
    SwipeWord(game(), word);
    game().Wait(kUntilAllHasLanded);
    const Text before = prefs().GetText(GameData::SaveLayoutStr());
    // Replaces a valid layout with an unreadable one. The other seed makes the new board differ,
    // which the ASSERT_NE below confirms; on an equal board a line at the old place would go
    // unnoticed.
    prefs().SetText(GameData::SaveLayoutStr(), u"damaged");
    options.seed = 2;
    Reopen();
    ASSERT_NE(prefs().GetText(GameData::SaveLayoutStr()), before);

    ASSERT_EQ(LinesController::LineList.size(), 1u);
    const auto& cells = LetterTray::WordLetterDic.at(word);
    // The middle between the first and last letter is the word's centre in whichever direction it
    // runs.
    const Vec2 middle = (cells.front()->node().WorldPosition() + cells.back()->node().WorldPosition()) / 2;
    // Half the distance between neighbouring letters: a line further off than this would be nearer
    // to other cells.
    const float halfCell = Distance(cells[0]->node().WorldPosition(), cells[1]->node().WorldPosition()) / 2;
    EXPECT_LT(Distance(LinesController::LineList.front()->node().WorldBounds().Centre(), middle), halfCell);
}

TEST_F(Bible, AWordMissingFromItsPassageIsLoggedAndCanStillBeFound) {
    OpenLevel(game(), Mode::Bible, 1);
    const Text missing = OpenWords(look()).front();
    // Works on a copy, so the level held by the game data keeps its passage.
    auto level = std::make_shared<WordBible>(*GameInfoHolder::Instance()->currentLevel()->As<WordBible>());
    level->original = ReplaceAll(level->original, missing, u"...");
    game().Back();
    WaitForScene(game(), "Home");
    // The changed level is put in place on the home screen, before the switch that builds the
    // board from it.
    GameInfoHolder::Instance()->SetCurrentLevel(level);
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::GameBible);
    WaitForScene(game(), "GameBible");

    EXPECT_THAT(game().TakeEvents().log, Contains(HasSubstr(ToUtf8(missing))));
    EXPECT_EQ(Panel().ChipOf(missing), nullptr);
    WinLevel(game());
    // The count includes the word without a tile, so it was found on the board like the others.
    EXPECT_EQ(look().found.size(), level->puzzleItems.size());
}

}  // namespace
}  // namespace lexmoor

/*
 * Plays the same short journey in every language and checks that all texts can be read. After each
 * screen ExpectAllIsShown looks for labels that do not fit and for texts without a translation.
 * ExpectEveryNameFits then puts names that the journey never reaches into the real labels. The
 * last test needs no game and checks the letters that fill up the boards.
 */
#include <gmock/gmock.h>

#include "board/layout/CharacterStore.h"
#include "data/ChapterData.h"
#include "data/GameData.h"
#include "data/LanguageService.h"
#include "data/Strategy.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "screens/chapters/ChapterSelectViewCell.h"
#include "screens/chapters/WordSetBtn.h"
#include "screens/complete/CompletedLevelProgress.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"
#include "support/TestPlatform.h"

namespace lexmoor {
namespace {

constexpr auto kMissingKey = "Localization Key Not Found";

std::vector<LanguageType> EveryLanguage() {
    std::vector<LanguageType> languages;
    for (int number = 0; number < kLanguageCount; ++number) languages.push_back(LanguageNumbered(number));
    return languages;
}

class InEveryLanguage : public Journey, public testing::WithParamInterface<LanguageType> {
protected:
    /// Every label on show fits its box and has all its glyphs, and no text has fallen back since the last look.
    void ExpectAllIsShown(std::string_view where) {
        // Names the screen in each failure, since the same checks run on many of them.
        SCOPED_TRACE(where);
        const Look look = game().TakeLook();
        EXPECT_EQ(look.language, LanguageCode(GetParam()));
        for (const Look::Label& label : look.texts) EXPECT_TRUE(label.fits) << ToUtf8(label.text);
        // Taking the log also empties it, so a missing text is blamed on the first screen checked
        // after it was asked for.
        EXPECT_THAT(game().TakeEvents().log, testing::Not(testing::Contains(testing::HasSubstr(kMissingKey))));
    }

    /// Tries every name of a chapter and a series in the labels that show it, also those of chapters far ahead: on its
    /// button, and in the news that it is complete. Link has the most chapters of the modes that every language plays.
    void ExpectEveryNameFits() {
        // Needs the chapter screen to have been opened, as it looks up the labels in the live
        // tree. It overwrites their texts and leaves the mode at Link, so it runs after the checks
        // of the screens it borrows from.
        const Node& root = engine().Root();
        ChapterSelectViewCell& row = *root.GetInChildren<ChapterSelectViewCell>();
        Label& seriesName = *root.GetInChildren<WordSetBtn>()->wordSetNameText;
        Label& seriesDone = *root.GetInChildren<CompletedLevelProgress>()->seriesCompletedText;
        GameData::SetCurrentMode(Mode::Link);
        // Guards against a pass on an empty or shortened table. A failure here leaves only this
        // helper, and the journey goes on.
        ASSERT_EQ(ChapterData::Table().size(), 30u);
        const auto fits = [](Label& label, TextView text) { EXPECT_TRUE(label.SetText(text).Fits()) << ToUtf8(text); };
        for (const ChapterRef& chapter : ChapterData::Table()) {
            fits(*row.chapterNameText, chapter->package_name);
            // The name is put into its translated sentence first, because the sentence needs more
            // room than the name alone.
            fits(*row.CompleteChapterText,
                 LanguageService::GetStringByKey("chapter_COMPLETE!", u"", chapter->package_name));
            for (const SeriesRef& series : chapter->wordSeriesInChapter) {
                fits(seriesName, series->name);
                fits(seriesDone, LanguageService::GetStringByKey("PUZZLES_COMPLETE!", u"", series->name));
            }
        }
    }
};

TEST_P(InEveryLanguage, ANewPlayerWinsLevelsAndOpensTheMenus) {
    // The stored language must be there before the game starts, so this stands before ReachHome.
    options.prefs[LanguageService::LANGUAGE] = static_cast<int>(GetParam());
    ReachHome(game());
    ExpectAllIsShown("home");

    // Which mode is the main one depends on the strategy in force, so it is asked for once the
    // game is up.
    const Mode mode = Strategy::MainModeIsHide() ? Mode::Hide : Mode::Normal;
    OpenLevel(game(), mode, 2);
    // Continue leads from level 2 to level 3, so the second pass also checks the way on to a new
    // level.
    for (const int level : {2, 3}) {
        ASSERT_EQ(game().TakeLook().level, level);
        ExpectAllIsShown("play");
        WinLevel(game());
        WaitForButton(game(), "CompleteGameView.Continue");
        ExpectAllIsShown("level complete");
        Continue(game());
    }

    TapWhenReady(game(), "PlayGameView.SelectChapter");
    WaitForScene(game(), "ChapterSelect");
    ExpectAllIsShown("chapters");
    TapWhenReady(game(), "WordSetBtn.GoToThisSet", 1);
    WaitForScene(game(), "LevelSelect");
    ExpectAllIsShown("levels");
    game().Back();
    WaitForScene(game(), "ChapterSelect");
    ExpectEveryNameFits();

    game().Back();
    WaitForScene(game(), "Home");
    // The daily challenge is still locked, and says when it opens.
    TapWhenReady(game(), "HomeViewManager.Daily");
    game().Wait(0.6);
    // The sentence differs in each language, but the level number is the same in all of them.
    EXPECT_TRUE(game().TakeLook().Shows(u"15"));
    ExpectAllIsShown("toast");
    TapWhenReady(game(), "UIViewController.OpenSettingPage");
    game().Wait(1);
    ExpectAllIsShown("settings");
}

INSTANTIATE_TEST_SUITE_P(Languages, InEveryLanguage, testing::ValuesIn(EveryLanguage()),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

TEST(FillerAlphabets, EveryLetterHasAGlyph) {
    for (const LanguageType language : EveryLanguage()) {
        const TextView alphabet = CharacterStore::AlphabetOf(language);
        for (std::size_t at = 0; at < alphabet.size(); ++at) {
            // Each letter is laid out alone, as it would stand in a square of the board.
            const Text letter(alphabet.substr(at, 1));
            EXPECT_FALSE(SharedShaper().LayOut({.text = letter})->HasMissingGlyph())
                << LanguageCode(language) << " " << ToUtf8(letter);
        }
    }
}

}  // namespace
}  // namespace lexmoor

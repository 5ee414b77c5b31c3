/*
 * Checks where play resumes and what a win changes, by writing preferences, starting the game and
 * reading the position back through GameInfoHolder. The stored position takes effect at a start,
 * so each test prepares preferences or content first and starts afterwards. GameData, ColorConfig
 * and ChapterSelectView are then expected to agree with the level that the holder reports.
 */
#include "data/ChapterData.h"
#include "data/ColorConfig.h"
#include "data/DataTest.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "screens/chapters/ChapterSelectView.h"

namespace lexmoor {
namespace {

struct PlayPosition : DataTest {
    GameInfoHolder& holder() { return *GameInfoHolder::Instance(); }

    void StartAt(int order, int unlocked = 1) {
        prefs().SetInt("en_last_playing_order", order);
        prefs().SetInt("current_unlock_level", unlocked);
        StartAgain();
    }
};

TEST_F(PlayPosition, StartsOnTheStoredLevelOrTheNearest) {
    // Orders in this content run from 1 to 8: 5 is taken as stored, 0 lies below the range and
    // becomes 1, 99 lies above it and becomes 8.
    for (const auto& [stored, order, series] : {std::tuple(5, 5, u"S2"), {0, 1, u"S0"}, {99, 8, u"S3"}}) {
        StartAt(stored);
        EXPECT_EQ(holder().currentLevel()->order, order);
        EXPECT_EQ(holder().currentSeries->name, series);
        // The comparison yields 0 or 1, which doubles as the chapter index: orders up to 4 belong
        // to chapter 0 and later ones to chapter 1.
        EXPECT_EQ(holder().currentChapter->indexOfAllChapter, order > 4);
        EXPECT_FALSE(GameInfoHolder::IsNewLevelComplete());
    }
}

TEST_F(PlayPosition, FollowsTheLanguageAndKeepsWhatWasFoundInEach) {
    prefs().SetInt("de_last_playing_order", 8);
    prefs().SetString("de_matched_level_word", "CAT");
    Start();
    const LevelRef english = holder().currentLevel();

    LanguageService::SetCurrentLanguage(LanguageType::DE);
    EXPECT_EQ(holder().currentLevel()->order, 8);
    EXPECT_EQ(holder().currentLevel()->LevelName, u"de");
    EXPECT_EQ(holder().currentChapter, ChapterData::Table()[1]);
    EXPECT_EQ(GameData::MatchLevelWordString(), u"CAT");
    // A level obtained before the switch must still reach its own series, although the current
    // tables are now the German ones.
    EXPECT_EQ(english->Series()->name, u"S0");

    holder().SetCurrentLevel(english);
    EXPECT_EQ(GameData::MatchLevelWordString(), u"") << "choosing another level forgets the last";
}

TEST_F(PlayPosition, AWinMovesOnAndTellsTheChapterScreenWhatEnded) {
    // Level 2 ends a series and level 4 a chapter, which is reported as a chapter alone. Replaying
    // 4 with 6 already unlocked reports nothing, and 8 is the last level, so play stays there.
    const struct {
        int order, unlocked, next;
        bool series, chapter;
    } cases[] = {
        {1, 1, 2, false, false}, {2, 2, 3, true, false}, {4, 4, 5, false, true},
        {4, 6, 5, false, false}, {8, 8, 8, false, true},
    };
    for (const auto& [order, unlocked, next, series, chapter] : cases) {
        SCOPED_TRACE(Format("level {0} of {1}", order, unlocked));
        StartAt(order, unlocked);
        // Saving comes first, since the move to the chapter screen changes the current level that
        // the win is about.
        holder().saveCompletedLevelInfo();
        EXPECT_EQ(GameInfoHolder::IsNewLevelComplete(), order == unlocked);
        holder().GoToChapterSelectAction();
        EXPECT_EQ(holder().currentLevel()->order, next);
        EXPECT_EQ(ChapterSelectView::FinishSeries, series);
        EXPECT_EQ(ChapterSelectView::FinishChapter, chapter);
    }
}

TEST_F(PlayPosition, SurvivesHavingNoContent) {
    resources.Remove("Data/Level/en_level");
    Start();
    holder().saveCompletedLevelInfo();
    holder().GoToChapterSelectAction();
    EXPECT_EQ(ColorConfig::currentSeriesColor(), Color::Hex(0x0cb0e6));
    EXPECT_TRUE(log.Has("[ZipUtility.UnzipFile]: "));
}

TEST_F(PlayPosition, ColoursComeFromTheTableThenFromTheChaptersFile) {
    SetContent("en", 11, 5, 1);
    const struct {
        int order;
        uint32_t theme, text, onTheme;
    } cases[] = {
        {1, 0xca45e6, 0xca45e6, 0xffffff},  {9, 0xffd51a, 0xf09c00, 0xffffff},  {21, 0xf2ea0c, 0xebac00, 0x162677},
        {48, 0x0abfa1, 0x0abfa1, 0xffffff}, {49, 0x0cb0e6, 0x0cb0e6, 0xffffff}, {51, 0x112233, 0x112233, 0xffffff},
    };
    for (const auto& [order, theme, text, onTheme] : cases) {
        SCOPED_TRACE(order);
        // Hide mode keeps its position under a key of its own, so the order is written there and
        // not through StartAt.
        prefs().SetInt("en_Hide_last_playing_order", order);
        StartAgain();
        GameData::SetCurrentMode(Mode::Hide);  // Replaces the series records.
        EXPECT_EQ(ColorConfig::currentSeriesColor(), Color::Hex(theme));
        EXPECT_EQ(ColorConfig::currentTextColor(), Color::Hex(text));
        EXPECT_EQ(ColorConfig::currentSeriesTextColor(), Color::Hex(onTheme));
    }
    // The last two have six characters, so a check of length alone would let the letter g and the
    // minus sign through.
    for (const char* bad : {"", "12345", "12345g", "-12345"})
        EXPECT_EQ(ColorUtils::ParseOpaque(bad), Color::Hex(0x0cb0e6));
}

}  // namespace
}  // namespace lexmoor

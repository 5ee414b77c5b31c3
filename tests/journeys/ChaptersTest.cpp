/*
 * Follows the player from the end of a series or chapter to chapter select, where the next one is
 * unlocked step by step while input is held back. Series and levels are recognised by the
 * arguments of the buttons in the current look, so a locked or covered one is simply absent. The
 * waits are placed between the stages of the unlocking and have to be adjusted together with its
 * timing.
 */
#include <gmock/gmock.h>

#include "data/ChapterData.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LevelData.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchArea.h"
#include "play/tutorials/GuideViewController.h"
#include "scenes/kit/Layers.h"
#include "screens/chapters/ChapterSelectView.h"
#include "screens/chapters/WordSetBtn.h"
#include "shell/ApplicationSceneManager.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr const char* kContinue = "CompleteGameView.Continue";
constexpr const char* kSeries = "WordSetBtn.GoToThisSet";
constexpr const char* kLevel = "LevelSelectCell.Play";
constexpr int kChapterReward = 125;

class Chapters : public Journey {
protected:
    Look look() { return game().TakeLook(); }

    /// A series button's argument is its first level, and a level button's its own.
    std::vector<int> Open(std::string_view action) {
        std::vector<int> arguments;
        for (const Look::Button& button : look().buttons) {
            if (button.action == action) arguments.push_back(button.arg);
        }
        // Sorted, so that expectations do not depend on the order in which the look lists its
        // buttons.
        std::ranges::sort(arguments);
        return arguments;
    }

    void Browse(int unlockLevel) {
        ReachHome(game());
        JumpToLevel(Mode::Normal, unlockLevel);
        ApplicationSceneManager::Instance()->SwitchToSelectChapterScene();
        game().Wait(1.5);
    }

    /// Wins the level in play and goes on to chapter select. Answers what that step paid.
    int FinishSeries() {
        GameData::RateCompleted();
        WinLevel(game());
        WaitForButton(game(), kContinue);
        // Read once the continue button is there, so coins paid for the win itself are not part of
        // the answer.
        const int before = look().coins;
        game().Tap(kContinue);
        EXPECT_TRUE(game().WaitUntil([](const Look& seen) { return seen.scene == "ChapterSelect"; }));
        return look().coins - before;
    }

    void ChooseLevel(int firstOfSeries, int order) {
        TapWhenReady(game(), kSeries, firstOfSeries);
        TapWhenReady(game(), kLevel, order);
        WaitForScene(game(), "GamePlay");
    }
};

TEST_F(Chapters, FinishingASeriesPaysAndOpensTheNextWhileThePlayerWatches) {
    // Level 4 is the last of the first series; the next begins at 5.
    OpenLevel(game(), Mode::Normal, 4);
    EXPECT_EQ(FinishSeries(), kChapterReward);
    game().Wait(0.8);
    EXPECT_FALSE(look().Shows(u"Sprout"));

    game().Wait(0.8);
    EXPECT_TRUE(look().Shows(u"Sprout"));
    // The name of the new series is already visible, but until the unlocking ends no series can be
    // opened and the back key does nothing.
    EXPECT_THAT(Open(kSeries), SizeIs(0));
    game().Back();
    EXPECT_EQ(look().scene, "ChapterSelect");

    game().Wait(1);
    EXPECT_THAT(Open(kSeries), ElementsAre(1, 5));
    ChooseLevel(5, 5);
    EXPECT_EQ(look().level, 5);
}

TEST_F(Chapters, FinishingAChapterOpensTheNextAndReplayingItsEndPaysNothing) {
    OpenLevel(game(), Mode::Normal, 80);
    EXPECT_EQ(FinishSeries(), kChapterReward);
    game().Wait(0.9);
    // The message about the finished chapter comes first, and the next chapter's range only after
    // it.
    EXPECT_TRUE(look().Shows(u"Morning COMPLETE!"));
    EXPECT_FALSE(look().Shows(u"81-160"));

    game().Wait(2);
    EXPECT_TRUE(look().Shows(u"81-160"));
    EXPECT_THAT(Open(kSeries), ElementsAre(1, 5, 21, 49, 81));

    // Level 4 ends a series too, but one that was finished long ago: replaying it pays nothing,
    // unlocks nothing and leaves the unlock level at 81.
    ChooseLevel(1, 4);
    EXPECT_EQ(GameInfoHolder::Instance()->currentChapter->package_name, u"Morning");
    EXPECT_EQ(FinishSeries(), 0);
    game().Wait(1.5);
    EXPECT_THAT(Open(kSeries), ElementsAre(1, 5, 21, 49, 81));
    EXPECT_EQ(GameData::UnlockLevel(), 81);
}

TEST_F(Chapters, TheVeryLastLevelPaysOnceAndLeavesEverythingComplete) {
    ReachHome(game());
    // MaxLevel takes no mode, so the current mode is set before it is asked.
    GameData::SetCurrentMode(Mode::Normal);
    const int last = LevelData::MaxLevel();
    const int lastSeries = ChapterData::Table().back()->wordSeriesInChapter.back()->firstLevelAtSet;
    OpenLevel(game(), Mode::Normal, last);
    EXPECT_EQ(FinishSeries(), kChapterReward);
    game().Wait(3);
    // An open chapter shows a range such as 81-160. None may end in the last level once that level
    // is won.
    EXPECT_FALSE(look().Shows(Format(u"-{0}", last)));

    ChooseLevel(lastSeries, last);
    EXPECT_EQ(FinishSeries(), 0);
}

TEST_F(Chapters, AnUnlockWhoseRowIsOutOfViewIsSkipped) {
    ReachHome(game());
    // Going far ahead and then back to level 1 puts the row to be unlocked out of view of the one
    // the screen opens at.
    JumpToLevel(Mode::Normal, 1601);
    JumpToLevel(Mode::Normal, 1);
    ChapterSelectView::FinishChapter = true;
    ApplicationSceneManager::Instance()->SwitchToSelectChapterScene();
    game().Wait(3);
    // The request has to be cleared even though nothing could be shown, or the back key would stay
    // blocked.
    EXPECT_FALSE(ChapterSelectView::FinishChapter);
    game().Back();
    EXPECT_EQ(look().scene, "Home");
}

TEST_F(Chapters, TheTutorialLiftsTheSeriesInPlayAlone) {
    Browse(5);
    // Stands in for the tutorial's shade: the canvas sets its layer and the touch area takes the
    // touches meant for whatever lies below it.
    Node& shade = engine().SceneRoot().AddChild("Shade").Stretch();
    shade.Add<Canvas>(layer::kTutorialShade);
    shade.Add<TouchArea>();

    GuideViewController::Instance()->onGuideViewPresent(guide::kFirstCompleteOneScript);
    // Series 1 is unlocked as well but stays under the shade; only the series in play is raised
    // above it.
    EXPECT_THAT(Open(kSeries), ElementsAre(5));
    GuideViewController::Instance()->onGuideViewDismiss(guide::kFirstCompleteOneScript);
    EXPECT_THAT(Open(kSeries), SizeIs(0));
}

TEST_F(Chapters, ScrollingThroughEveryChapterReusesAFewRows) {
    Browse(1000);
    // Level 1000 lies in the series from 993 to 1008, so the one starting at 1009 is still locked.
    EXPECT_THAT(Open(kSeries), IsSupersetOf({961, 977, 993}));
    EXPECT_FALSE(look().FindButton(kSeries, 1009));

    const Vec2 middle{270, 480};
    // One large turn goes back to the top of the list, from where the loop works downwards.
    game().Wheel(middle, 1000);
    for (const ChapterRef& chapter : ChapterData::Table()) {
        // At most four notches are allowed per chapter. A chapter that is still not visible then
        // fails below instead of looping for ever.
        for (int turns = 0; turns < 4 && !look().Shows(chapter->package_name); ++turns) game().Wheel(middle, -1);
        EXPECT_TRUE(look().Shows(chapter->package_name)) << chapter->indexOfAllChapter;
        for (const Look::Label& label : look().texts) EXPECT_TRUE(label.fits) << ToUtf8(label.text);
    }
    // Thirty buttons at most, however many chapters have been scrolled past.
    EXPECT_LE(engine().Root().GetAllInChildren<WordSetBtn>().size(), 6 * 5u);
}

TEST_F(Chapters, AShorterSeriesShowsOnlyItsOwnLevelsAndBackLeadsHome) {
    Browse(23);
    const struct {
        int firstOfSeries;
        std::vector<int> open;
    } visits[] = {{21, {21, 22, 23}}, {1, {1, 2, 3, 4}}};
    // The long series comes first, so a cell for 26 left over from it would be seen in the series
    // that has only four levels. There 26 is shown although locked, as the label does not depend
    // on the button.
    for (const auto& [firstOfSeries, open] : visits) {
        TapWhenReady(game(), kSeries, firstOfSeries);
        game().Wait(2.5);
        EXPECT_EQ(Open(kLevel), open);
        EXPECT_EQ(look().Shows(u"26"), firstOfSeries == 21);
        game().Back();
        WaitForScene(game(), "ChapterSelect");
    }
    game().Back();
    EXPECT_EQ(look().scene, "Home");
}

}  // namespace
}  // namespace lexmoor

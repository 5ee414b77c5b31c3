/*
 * Follows the player from the loading screen to home and through what can go wrong there. The
 * tests drive the running game and read its looks and journal. ReachHome or OpenLevel brings the
 * game to a known place first, except in the test of the loading bar, which must watch the start
 * itself.
 */
#include <gmock/gmock.h>

#include "data/GameConfig.h"
#include "data/LevelData.h"
#include "engine/ui/Image.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using HomeJourney = Journey;

TEST_F(HomeJourney, ANewPlayerArrivesToMusicAsksALockAndQuits) {
    EXPECT_EQ(game().TakeLook().scene, "Loading");
    ReachHome(game());
    EXPECT_THAT(game().TakeEvents().sounds, testing::ElementsAre("background_music"));
    EXPECT_TRUE(game().TakeLook().Shows(u"PLAY"));

    TapWhenReady(game(), "HomeViewManager.OnLockMaskClick", 2);
    // Long enough for the toast to come up, yet short enough to leave time for the second tap.
    game().Wait(0.6);
    EXPECT_TRUE(game().TakeLook().Shows(u"level 35"));

    // A second tap changes the text, and does not keep the toast up for longer.
    game().Tap("HomeViewManager.Daily");
    EXPECT_TRUE(game().TakeLook().Shows(u"level 15"));
    // By now 1.6 seconds have passed since the first tap, which is the one that times the toast.
    game().Wait(1);
    EXPECT_FALSE(game().TakeLook().Shows(u"level 15"));

    game().Back();
    EXPECT_TRUE(game().TakeLook().quit);
}

TEST_F(HomeJourney, TheLoadingBarIsDrawnFullBeforeHomeAppears) {
    // The fill at the end of the last frame that still shows the loading screen, which is the last one drawn.
    float lastShown = 0;
    int framesFull = 0;
    // Goes on one frame at a time so that no state of the bar is missed. The limit of 30 seconds
    // ends the loop if loading hangs.
    for (int frame = 0; frame < 30 * Driver::kFramesPerSecond && game().TakeLook().scene == "Loading"; ++frame) {
        // The loader may not exist in every frame; the last known fill is then kept.
        if (const GameConfig* loader = GameConfig::Instance()) lastShown = loader->jinduBar->FillAmount();
        framesFull += lastShown == 1;
        game().Wait(1.0 / Driver::kFramesPerSecond);
    }
    EXPECT_EQ(lastShown, 1);
    EXPECT_LE(framesFull, 2);
}

TEST_F(HomeJourney, ATapTooSoonAfterComingHomeLeavesPlayAlive) {
    OpenLevel(game(), Mode::Hide, 7);
    game().Back();
    game().Wait(0.3);
    // Asks for play directly, 0.3 seconds after the back key. The request must neither change the
    // mode nor block the real tap that follows.
    game().Play("Connect");
    EXPECT_EQ(game().TakeLook().mode, "Hide");

    TapWhenReady(game(), "HomeViewManager.Play", 0);
    const Look look = game().TakeLook();
    EXPECT_EQ(look.scene, "GameHide");
    EXPECT_EQ(look.level, 7);
}

TEST_F(HomeJourney, AModeWithoutLevelsStaysHome) {
    ReachHome(game());
    JumpToLevel(Mode::Hide, 1);
    // Empties the shared table, so it is filled again below before the second try.
    LevelData::Instance()->allLevelsData.clear();
    game().Play("Normal");
    EXPECT_EQ(game().TakeLook().scene, "Home");
    EXPECT_THAT(game().TakeEvents().log, testing::Contains(testing::HasSubstr("has no levels")));

    LevelData::Instance()->CreaterWordLevelArray();
    game().Play("Normal");
    EXPECT_EQ(game().TakeLook().scene, "GameHide");
}

TEST_F(HomeJourney, PausingSchedulesTheReminder) {
    ReachHome(game());
    game().TakeEvents();
    game().Pause();
    EXPECT_THAT(game().TakeEvents().outside, testing::Contains(testing::Field(&Journal::Outside::kind, "reminder")));
}

}  // namespace
}  // namespace lexmoor

/*
 * Checks that the test panel stays hidden from ordinary players and that, with the developer
 * setting on, its buttons and command field act on the running game.
 */
#include "platform/Platform.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using TestPanel = Journey;

TEST_F(TestPanel, IsForDevelopersOnly) {
    ReachHome(game());
    EXPECT_FALSE(game().TakeLook().FindButton("TestMode.Toggle"));
    EXPECT_FALSE(game().TakeLook().Shows(u"DPI:"));
}

TEST_F(TestPanel, JumpsRevealsPaysAndRunsCommands) {
    options.settings.developer = true;
    ReachHome(game());
    JumpToLevel(Mode::Normal, 7);
    const int coins = game().TakeLook().coins;
    const auto type = [&](const char* field, const char* text) {
        game().Tap(field);
        game().Type(text);
    };
    game().Tap("TestMode.Toggle");

    game().Tap("TestMode.HintAWord");
    game().Tap("TestMode.Add100000Coin");
    type("TestMode.Command", "full 4\n");
    game().Tap("TestMode.OnTestBtnClick");
    EXPECT_EQ(prefs().GetInt("IndiaInterstitalUser"), 4);

    type("TestMode.Step", "5\n");
    game().Tap("TestMode.NextLevel");
    WaitForScene(game(), "GamePlay");
    game().Wait(1);
    game().Tap("TestMode.HintAWord");
    game().Wait(3);
    const Look before = game().TakeLook();
    // Level 7 plus the typed step of 5.
    EXPECT_EQ(before.level, 12);
    EXPECT_EQ(before.coins, coins + 500);
    EXPECT_EQ(before.found.size(), 1u);

    // Going back reloads the play scene already showing, which logs this error, so it has to be
    // announced first.
    ExpectError("the same scene twice");
    game().Tap("TestMode.PreviousLevel");
    game().Wait(2);
    const Look after = game().TakeLook();
    // PreviousLevel goes back by one and leaves the typed step aside: 12 gives 11, not 7.
    EXPECT_EQ(after.level, 11);
    EXPECT_NE(after.targets, before.targets);
    EXPECT_TRUE(after.found.empty());
    game().Tap("TestMode.Toggle");
    WinLevel(game());
}

}  // namespace
}  // namespace lexmoor

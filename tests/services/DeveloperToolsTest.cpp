/*
 * Checks the tools meant for developers: typed commands that change stored switches, the frame
 * rate display and the path demonstration. The tests work on the fixture's scene and preferences,
 * and time passes only through Step and Wait.
 */
#include "data/GameConfig.h"
#include "engine/ui/Label.h"
#include "services/TestMode.h"
#include "services/developer/DebugOverlays.h"
#include "services/developer/TestPath.h"
#include "support/EngineTest.h"

namespace lexmoor {
namespace {

using DeveloperTools = EngineTest;

TEST_F(DeveloperTools, CommandsRewriteTheirSwitches) {
    const struct {
        std::vector<TextView> lines;
        Preferences::Values stored;
        int announcements;
    } cases[] = {
        {{u"xbtmode 3y"}, {{"SpainBibleTwistModeUser", 3}}, 1},
        {{u"ccsmode 2"}, {{"IndiaNewModeUser", 2}}, 1},
        {{u"hidemode 1"}, {{"PhilippinesModeUser", 1}}, 1},
        {{u"bg 14"}, {{"IndiaNewBGUser", 1}}, 0},
        {{u"link x, link 2"}, {{"EnglishLinkModeUser", 2}}, 1},
        {{u"link 1 full 9"}, {{"IndiaInterstitalUser", 9}}, 1},
        {{u"swap", u"swap"}, {{"BrazilReverseSwipeUser", 0}}, 2},
        {{u"theme"}, {{"Theme_Key", 1}, {"NewHiddenModeUser", 1}}, 0},
        {{u"theme", u"theme"}, {{"Theme_Key", 0}}, 0},
        {{u"", u"full", u"full ", u"full -1", u"Swap"}, {}, 0},
    };
    // Counts the announcements of a case; the exchange below sets it back to zero for the next
    // one.
    int heard = 0;
    TestMode::OnModeUserTypeChange.Add(&scene(), [&] { ++heard; });
    for (const auto& [lines, stored, announcements] : cases) {
        SCOPED_TRACE(ToUtf8(lines.back()));
        // The comparison takes in the whole store, so it must start empty. This also catches a
        // command that writes a switch it should leave alone: "link x, link 2" may store just the
        // 2.
        prefs().DeleteAll();
        for (const TextView line : lines) TestMode::RunCommand(line);
        EXPECT_EQ(prefs().All(), stored);
        EXPECT_EQ(std::exchange(heard, 0), announcements);
    }
}

TEST_F(DeveloperTools, TheFrameRateWarnsForASecondAfterASlowFrame) {
    GameConfig::IsShowTestBtn = true;
    Node& counter = scene().AddChild("FPS").Add<FPS>().node();
    const auto shown = [&] { return ToUtf8(counter.Get<Label>()->GetText()); };
    Step(30);
    EXPECT_EQ(shown(), "120");
    Step(30);
    // One frame of 0.025 seconds is a rate of 1 / 0.025 = 40, the number in the warning. It still
    // stands after 58 more frames and is gone after 61.
    engine().Step(0.025f);
    Step(58);
    EXPECT_EQ(shown(), "59 Low FPS: 40");
    Step(3);
    EXPECT_EQ(shown(), "60");
}

TEST_F(DeveloperTools, ThePathDemonstrationBendsOnItsWayToTheEnd) {
    TestPath& path = scene().Add<TestPath>();
    path.moveObj = &scene().AddChild("Mover").SetWorldPosition({0, 4});
    path.endPoint = &scene().AddChild("End").SetWorldPosition({2, 0});
    path.Animate();
    Wait(0.5f);
    // The straight line from (0, 4) to (2, 0) passes x = 0.6 at y = 2.8, so a height of 1.2 shows
    // the bend.
    EXPECT_LT(Distance(path.moveObj->WorldPosition(), {0.6, 1.2}), 0.01);
    Wait(0.6f);
    EXPECT_LT(Distance(path.moveObj->WorldPosition(), {2, 0}), 0.01);
}

}  // namespace
}  // namespace lexmoor

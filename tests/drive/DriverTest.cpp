/*
 * Drives a small game through JSON requests and checks the answers, the preferences and the clock.
 * Most tests run in process: Ask passes a request to Answer together with the running game and
 * parses the reply. The game has one button whose press leaves a trace in the preferences, the
 * log, the sounds and the journal, so a request that reached it can be told from one that did not.
 * The last test runs the lexmoor-drive program from a shell instead and compares pictures.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/Protocol.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/Audio.h"
#include "platform/Http.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"
#include "support/Shell.h"

namespace lexmoor {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

/// A game of one button, which does a little of everything that the driver reports.
void StartOneButtonGame(Engine& engine) {
    // A test may preset the same key to 0 through options.prefs, and that value has to win over
    // this one.
    prefs().SetInt("theme", 1);
    platform().afterFirstInstall();
    Node& node = engine.SceneRoot().AddChild("Button").SetSize({400, 200}).SetPosition({200, 400});
    Label& label = node.Add<Label>();
    label.SetText(u"<b>Grüß</b>");
    // The final 3 is the button's argument, which a tap may name to pick this button among others
    // with the same action.
    node.Add<Button>().Bind(
        "Test.Press", &label,
        [] {
            prefs().SetInt("presses", prefs().GetInt("presses") + 1);
            LogInfo("pressed");
            platform().audio->Play("AudioClip/click", 1, false);
            platform().journal->outside.push_back({"link", {{"url", "http://a"}}});
        },
        3);
}

struct Driving : Journey {
    // The entry has to be set before the first call of game(), which starts the game with it.
    Driving() { entry = StartOneButtonGame; }

    Json Ask(std::string_view request) { return Json::parse(Answer(game(), request)); }
};

TEST_F(Driving, AButtonIsSeenPressedAndHeard) {
    const Json look = Ask(R"({"do":"look"})");
    // Layout units are halved on screen and y runs downwards from the top. The centre of the 540
    // by 960 window is (270, 480), so position (200, 400) becomes (270 + 100, 480 - 200) = (370,
    // 280), and the size 400 by 200 becomes 200 by 100.
    EXPECT_EQ(look["buttons"], R"([{"action":"Test.Press","arg":3,"x":370,"y":280,"w":200,"h":100}])"_json);
    EXPECT_EQ(look["texts"][0]["text"], "Grüß");

    EXPECT_EQ(Ask(R"({"do":"down","x":370,"y":280})"), Json::object());
    Ask(R"({"do":"up","x":370,"y":280})");
    EXPECT_EQ(Ask(R"({"do":"events"})"), R"({"log":["pressed"],"sounds":["click"],"analytics":[],
                                             "outside":[{"kind":"link","url":"http://a"}]})"_json);
    // Reading the events empties them, so a second request reports nothing old.
    EXPECT_EQ(Ask(R"({"do":"events"})"), R"({"log":[],"sounds":[],"analytics":[],"outside":[]})"_json);
}

TEST_F(Driving, PreferencesBeatAFirstStartAndOutliveTheRun) {
    options.prefs = {{"theme", 0}, {"gone", 1}};
    game().Tap("Test.Press");
    // A null removes the key, other values are added or replaced, and the answer holds all
    // preferences after the change.
    EXPECT_EQ(Ask(R"({"do":"prefs","set":{"gone":null,"name":"é","rate":0.5}})"),
              R"({"theme":0,"presses":1,"name":"é","rate":0.5})"_json);
    Restart().Tap("Test.Press", 3);
    EXPECT_EQ(prefs().GetInt("presses"), 2);
    EXPECT_THROW(game().Tap("Test.Press", 4), std::invalid_argument);
}

TEST_F(Driving, OnlyTheClockMovesWhilePaused) {
    const LocalTime start = *options.now;
    game().Wait(1.5);
    game().Pause();
    // The two waits add up to a minute less two sixtieths of a second, which the remaining calls
    // take up. The first wait makes 1.5 * 60 = 90 frames, and the count ends at 91, so the long
    // paused wait added none.
    game().Wait(58.5 - 2.0 / 60);
    game().Resume();
    EXPECT_EQ(engine().Time().frame, 91);
    Restart(24h);
    EXPECT_EQ(platform().clock->Now() - start, 24h + 1min);
}

TEST_F(Driving, ABadRequestIsAnsweredAndChangesNothing) {
    ExpectError("Cannot write /no/such.png");
    // Each request must be refused as a whole. In the one that sets a and b, a is valid but b does
    // not fit an int, so a must not be written either. The argument 4294967299 is 2^32 + 3 and
    // would wrap to 3, just as 3.5 would be cut to 3.
    for (const char* request :
         {"", "\xff", "[]", "{}", R"({"do":"fly"})", R"({"do":"wait"})", R"({"do":"wait","seconds":-1})",
          R"({"do":"wait","seconds":1e30})", R"({"do":"down","x":"1","y":2})", R"({"do":"type","text":1})",
          R"({"do":"prefs","set":{"a":1,"b":4294967296}})", R"({"do":"prefs","set":[1]})",
          R"({"do":"play","mode":"Chess"})", R"({"do":"shot","path":"/no/such.png"})",
          // The button's argument is 3, and none of these may reach it.
          R"({"do":"tap","action":"Test.Press","arg":4294967299})", R"({"do":"tap","action":"Test.Press","arg":3.5})",
          R"({"do":"tap","action":"Test.Press","arg":"3"})", R"({"do":"tap","action":"Test.Press","arg":null})"}) {
        EXPECT_TRUE(Ask(request).contains("error")) << request;
    }
    // This is -2^32, which would wrap to 0; the message must state the accepted range.
    EXPECT_EQ(Ask(R"({"do":"tap","action":"Test.Press","arg":-4294967296})")["error"],
              R"("arg" must be a whole number from -2147483648 to 2147483647)");
    EXPECT_EQ(engine().Time().frame, 0);
    EXPECT_FALSE(prefs().HasKey("a"));
    EXPECT_FALSE(prefs().HasKey("presses"));
}

TEST_F(Driving, AServerIsWaitedForInRealTime) {
    LoopbackServer server;
    server.Serve("/", "hello");
    // Called for its effect: it starts the game, whose platform makes the request below.
    game();
    const auto request = platform().http->Get(server.Url("/"));
    game().Wait(20);
    EXPECT_EQ(request->Response().body, "hello");
}

TEST(DriveProgram, TheSameSeedAndRequestsGiveTheSamePicture) {
    // Each call works in a fresh folder, so the second run can find nothing that the first one
    // left.
    const auto play = [](double seconds) {
        const TempFolder folder;
        // Doubled braces come out of Format as single ones, and {0} takes the seconds. The finger
        // is still down when the picture is taken, so the picture includes the game's response to
        // it.
        folder.Write("requests", Format(R"({{"do":"wait","seconds":{0}}}
{{"do":"down","x":270,"y":600}}
{{"do":"shot","path":"shot.png"}}
)",
                                        seconds));
        const ShellResult result = RunShell(Format(
            "cd '{0}' && lexmoor-drive --data-dir data --seed 5 --now 2026-03-14T09:00:00 <requests", folder.Path()));
        EXPECT_EQ(result.status, 0);
        // One empty object per request: the program answers each of the three on a line of its
        // own.
        EXPECT_EQ(result.output, "{}\n{}\n{}\n");
        return folder.Read("shot.png");
    };
    const std::string picture = play(8);
    EXPECT_TRUE(picture.starts_with("\x89PNG"));
    // Comparing inside EXPECT_TRUE keeps the binary contents of both pictures out of a failure
    // message.
    EXPECT_TRUE(play(8) == picture);
}

}  // namespace
}  // namespace lexmoor

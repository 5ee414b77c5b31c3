/*
 * Checks how command lines and the settings file become options, first through the parser and then
 * through the real program. The fixture points the configuration folder at a temporary one, so a
 * test writes its own settings file there before it parses. Parser failures are checked by the
 * exception's text, program failures by exit status and printed output.
 */
#include <gmock/gmock.h>

#include "app/Options.h"
#include "platform/Format.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace lexmoor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct CommandLineTest : testing::Test {
    // Members are constructed before this body runs, so the folder already exists although it is
    // declared last.
    CommandLineTest() { setenv("XDG_CONFIG_HOME", home.Path().c_str(), true); }

    static Options Parse(Program program, std::string_view line) {
        // Splits on spaces alone, so a value in a test line cannot contain one. An empty line
        // yields no arguments.
        return ParseOptions(program, Split(line, ' ', EmptyPieces::Skip)).value();
    }

    TempFolder home;
};

TEST_F(CommandLineTest, AnOptionBeatsTheSettingsFileWhichOnlyTheGameReads) {
    home.Write("lexmoor/settings.json", R"({"developer": true, "probe_url": "http://a", "ads": "placeholder"})");
    // The URL holds a second equals sign, so the name must end at the first one and the rest be
    // kept whole.
    const Options game = Parse(Program::Game, "--set probe_url=http://b/?c=d --size 300x400 --pref a=1 --pref b=-2");
    EXPECT_TRUE(game.settings.developer);
    EXPECT_EQ(game.settings.ads, "placeholder");
    EXPECT_EQ(game.settings.probeUrl, "http://b/?c=d");
    EXPECT_EQ(game.size, Vec2(300, 400));
    EXPECT_EQ(game.prefs, (std::map<std::string, int>{{"a", 1}, {"b", -2}}));

    using namespace std::chrono;
    // The settings file written above is still in place, so a false developer flag shows that the
    // driver did not read it.
    const Options driver = Parse(Program::Driver, "--seed 7 --now 2028-02-29T09:00:01");
    EXPECT_FALSE(driver.settings.developer);
    EXPECT_EQ(driver.seed, 7);
    // 2028 is a leap year, so 29 February is accepted here, while the same day of 2026 is refused
    // below.
    EXPECT_EQ(driver.now, local_days(2028y / 2 / 29) + 9h + 1s);
}

TEST_F(CommandLineTest, BadOptionsAndSettingsAreNamed) {
    // Each row pairs a command line with the text its error must contain: the option itself, or
    // for a bad setting the setting's name.
    const std::pair<const char*, const char*> lines[] = {{"--bogus", "--bogus"},
                                                         {"--size", "--size"},
                                                         {"--size 540", "--size"},
                                                         {"--size 0x960", "--size"},
                                                         {"--set ads", "--set"},
                                                         {"--set adds=none", "adds"},
                                                         {"--set ads=lots", "ads"},
                                                         {"--set developer=1", "developer"},
                                                         {"--set config_host=example.org", "config_host"},
                                                         {"--set store_url=market://details?id=", "store_url"},
                                                         {"--pref a=b", "--pref"},
                                                         {"--pref =1", "--pref"},
                                                         {"--seed -1", "--seed"},
                                                         {"--now 2026-02-29T09:00:00", "--now"},
                                                         {"--resources /no/such", "--resources"},
                                                         {"--data-dir /etc/passwd", "--data-dir"}};
    for (const auto& row : lines) {
        EXPECT_THAT([&] { Parse(Program::Driver, row.first); }, ThrowsMessage<UsageError>(HasSubstr(row.second)))
            << row.first;
    }
    // In turn: broken JSON, a top level that is not an object, a value of the wrong type and an
    // unknown key.
    for (const char* file : {"{", "[]", R"({"ads": 1})", R"({"adds": "none"})"}) {
        home.Write("lexmoor/settings.json", file);
        EXPECT_THAT([] { Parse(Program::Game, ""); }, ThrowsMessage<UsageError>(HasSubstr("settings.json"))) << file;
    }
}

TEST_F(CommandLineTest, TheProgramSaysWhyItCannotStart) {
    // The order of the redirections matters: stderr goes to the captured pipe before stdout is
    // discarded, so only the error text is compared.
    const ShellResult misused = RunShell("lexmoor --size big 2>&1 >/dev/null");
    EXPECT_EQ(misused.status, 2);
    EXPECT_THAT(misused.output, testing::MatchesRegex("lexmoor: --size big[^\n]*\n"));

    // With no X display and a Wayland name that leads nowhere, no window can open. If the program
    // hung instead, timeout would return 124 and fail the check for 1.
    const ShellResult unseen = RunShell(
        Format("env -u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY=none timeout 60 lexmoor --data-dir '{0}' 2>&1",
               home.Path()));
    EXPECT_EQ(unseen.status, 1);
    EXPECT_THAT(unseen.output, HasSubstr("no display"));
}

}  // namespace
}  // namespace lexmoor

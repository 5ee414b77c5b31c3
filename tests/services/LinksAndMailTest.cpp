/*
 * Runs the mail and link code against real child processes, with small shell scripts in place of
 * the desktop's programs. The fixture points PATH at a temporary folder, a test installs the
 * scripts it needs there, and the launcher starts them by name. A script appends its arguments to
 * a file, which the test reads once the launcher is idle. What arrives there is therefore what a
 * real program would have been given.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <thread>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "platform/standin/DesktopIntents.h"
#include "platform/standin/Launcher.h"
#include "services/InviteToGooglePlay.h"
#include "services/SupportMail.h"
#include "support/EngineTest.h"

namespace lexmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The PATH holds only the programs that a test installs, which write down their arguments.
class LinksAndMail : public EngineTest {
public:
    LinksAndMail() {
        setenv("PATH", programs_.Path().c_str(), true);
        services.intents = &intents_;
        services.settings.supportAddress = "help@example.org";
    }
    ~LinksAndMail() override { setenv("PATH", path_.c_str(), true); }

    // Ends every argument with a zero byte, so spaces and line breaks inside one survive. Later
    // runs append to the same file.
    void Install(const std::string& program, const std::string& script = R"(printf '%s\0' "$@" >> "$0.arguments")") {
        programs_.Write(program, "#!/bin/sh\n" + script + "\n");
        // Without the execute permission the script could not be started.
        chmod((programs_ / program).c_str(), 0700);
    }
    /// Once every program has ended.
    std::vector<std::string> ArgumentsOf(const std::string& program) {
        // Reaping goes on until the launcher is idle, so a script still writing is not read too
        // early.
        for (; !launcher_.IsIdle(); launcher_.Reap()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Split(programs_.Read(program + ".arguments"), '\0', EmptyPieces::Skip);
    }
    void AskForSupport() { scene().GetOrAdd<SupportMail>().TakeScreenShot({}, {}, SupportMail::Send); }

private:
    // Initialised before the constructor's body replaces PATH, which lets the destructor put the
    // old value back.
    std::string path_ = getenv("PATH");
    TempFolder programs_;
    // Must stay above intents_, which is built with it.
    Launcher launcher_;
    DesktopIntents intents_{launcher_, nullptr};
};

TEST_F(LinksAndMail, TheSupportMailCarriesTheFactsAndAFreshScreenshot) {
    Install("xdg-email");
    services.device.operatingSystem = "Linux 6";
    // Characters that a shell would expand or strip; they must arrive in the body unchanged.
    services.device.model = "$(reboot) 'Ünit'";
    prefs().SetInt(GameData::UnlockLevelKey(Mode::Normal), 37);
    prefs().SetInt(GameData::UnlockLevelKey(Mode::Hide), 52);
    // Must be replaced by a real picture before the mail goes out, hence the check for the PNG
    // signature.
    folder.Write("ScreenShot.png", "stale");
    AskForSupport();
    Step(2);

    const std::string body =
        std::string(10, '\n') +
        "Please don't delete the important info below!\nVersion:Linux 6\nModel:$(reboot) 'Ünit'\n"
        "Resolution:540 * 960\nLanguage:en\nLevel:52\nConnectLevel:1\nApp Version:1.0\nCode:unknown";
    EXPECT_THAT(ArgumentsOf("xdg-email"), ElementsAre("--utf8", "--subject", "Game Support (Lexmoor)", "--body", body,
                                                      "--attach", folder / "ScreenShot.png", "help@example.org"));
    EXPECT_THAT(folder.Read("ScreenShot.png"), testing::StartsWith("\x89PNG"));
    EXPECT_FALSE(log.Has("Resolution"));
}

TEST_F(LinksAndMail, TheMailGoesWithoutAScreenshotThatNeverComes) {
    Install("xdg-email");
    // No picture can be taken now. The mail must go all the same, and without the old file.
    services.renderer = nullptr;
    folder.Write("ScreenShot.png", "stale");
    AskForSupport();
    Wait(3);
    EXPECT_THAT(ArgumentsOf("xdg-email"), testing::AllOf(Contains("help@example.org"), Not(Contains("--attach"))));
}

TEST_F(LinksAndMail, AMailProgramThatIsMissingOrFailsIsLogged) {
    SupportMail::Send();
    Install("xdg-email", "exit 3");
    SupportMail::SendFeedback();
    // Called for its waiting alone: the exit status is known once the program has been reaped.
    ArgumentsOf("xdg-email");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Could not start xdg-email"), "xdg-email failed with status 3"));
}

TEST_F(LinksAndMail, OnlySoundAddressesAreOpened) {
    Install("xdg-open");
    Install("xdg-email");
    InviteToGooglePlay::rtUs();
    services.settings.storeUrl = "--manual=";
    InviteToGooglePlay::rtUs();
    // An address that begins with dashes would reach the mail program as an option, so neither of
    // these may start it.
    for (const char* address : {"", "--attach=/etc/passwd"}) {
        services.settings.supportAddress = address;
        SupportMail::Send();
    }
    EXPECT_THAT(ArgumentsOf("xdg-email"), IsEmpty());

    services.settings.storeUrl = "https://store.example/details?id=";
    // Of the seven ids just the last gets through, which shows that dots, underscores, digits and
    // capitals are accepted.
    for (const char* id : {"", "a&b=c", "a b", "../a", "a;ls", "é", "org.new_game.V2"}) {
        GameConfig::config.Update.NewAppID = id;
        InviteToGooglePlay::Update();
    }
    EXPECT_THAT(ArgumentsOf("xdg-open"), ElementsAre("https://store.example/details?id=org.new_game.V2"));
    InviteToGooglePlay::rtUs();
    // The file still holds the earlier link, so the newest is at the back.
    EXPECT_EQ(ArgumentsOf("xdg-open").back(), "https://store.example/details?id=com.quillmere.lexmoor");
}

}  // namespace
}  // namespace lexmoor

/*
 * Runs the game in a real window on a virtual display, and then as an installed program. In the
 * first test a second thread plays the user with xdotool while the main loop runs on the test's
 * own thread. An observer component in the scene records what the engine sees, and the two threads
 * meet in one shared record. Each step of the user waits for a recorded change before the next,
 * and Escape ends the loop.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

#include "app/MainLoop.h"
#include "engine/PointerInput.h"
#include "platform/Format.h"
#include "platform/Renderer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace lexmoor {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// The atomics are polled by the user thread while the game runs. The stroke and the back flag are
// plain, as the test reads them only after the loop has returned.
struct Observed {
    std::vector<Vec2> stroke;
    std::atomic<int> frames = 0;
    std::atomic<int> paints = 0;
    std::atomic<bool> resized = false;
    bool backPressed = false;
};

class Observer : public Component {
public:
    explicit Observer(Observed* observed) : observed_(*observed) {}

private:
    void OnEnable() override {
        const auto note = [this] {
            observed_.stroke.push_back(engine().screen().WorldToPixels().Point(engine().Pointer().WorldPosition()));
        };
        engine().Pointer().onDown.Add(this, note);
        engine().Pointer().onMove.Add(this, [note] {
            // Moves with the button up are skipped, so moving to the start of the drag adds no
            // point.
            if (engine().Pointer().IsDown()) note();
        });
        engine().Pointer().onUp.Add(this, note);
    }

    void OnUpdate() override {
        ++observed_.frames;
        observed_.resized = platform().renderer->OutputSize() == Vec2{360, 640};
        observed_.backPressed |= engine().WasBackPressed();
        // The time limit ends the loop if Escape never arrives, so a failed user step cannot hang
        // the test.
        if (observed_.backPressed || engine().Time().realNow > 120) engine().RequestQuit();
    }

    void Paint(Painter&) const override { ++observed_.paints; }

    // Being a reference, it lets the const Paint raise the counter.
    Observed& observed_;
};

void AwaitTrue(const std::function<bool()>& condition) {
    // 6000 waits of 10 ms give the condition at least a minute before the check fails.
    for (int i = 0; i < 6000 && !condition(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(condition());
}

void Xdotool(const std::string& commands) {
    EXPECT_EQ(RunShell("xdotool search --name Lexmoor " + commands).status, 0) << commands;
}

void PlayAsAUser(Observed& observed) {
    AwaitTrue([&] { return observed.paints > 0; });
    // Twice the size, with a bar of 120 pixels on either side.
    Xdotool("windowmove 0 0 windowsize 600 640");
    AwaitTrue([&] { return observed.resized.load(); });

    // Over thirty more updates must pass with fewer than five new paints, which allows for a few
    // late redraws after the resize.
    const int paints = observed.paints, frames = observed.frames;
    AwaitTrue([&] { return observed.frames > frames + 30; });
    EXPECT_LT(observed.paints - paints, 5) << "A still scene is being drawn";

    // Waits for the focus to arrive, since the Escape key below goes to the focused window.
    Xdotool("windowfocus --sync");
    EXPECT_EQ(RunShell("xdotool mousemove 140 40 mousedown 1 mousemove 220 300 mousemove 420 600 mouseup 1 key Escape")
                  .status,
              0);
}

MATCHER(IsNear, "") { return Distance(std::get<0>(arg), std::get<1>(arg)) < 0.1f; }

TEST(Window, DeliversADragThroughTheLetterboxAndRestsWhenStill) {
    const VirtualDisplay display;
    const TempFolder data;
    Observed observed;
    // Declared after the record, so the future is destroyed first. Its destructor waits for the
    // thread, which therefore never outlives the data it reads.
    const auto user = std::async(std::launch::async, PlayAsAUser, std::ref(observed));
    PlayInWindow({.dataFolder = data.Path(), .size = Vec2{180, 320}},
                 [&](Engine& engine) { engine.SceneRoot().Add<Observer>(&observed); });

    // Take off the left bar of 120, then halve: (140, 40) gives (10, 20), (220, 300) gives (50,
    // 150) and (420, 600) gives (150, 300). The last point comes twice, from the move and from the
    // release.
    EXPECT_THAT(observed.stroke,
                testing::Pointwise(IsNear(), std::vector<Vec2>{{10, 20}, {50, 150}, {150, 300}, {150, 300}}));
    EXPECT_TRUE(observed.backPressed);
}

TEST(Window, TheInstalledGameRunsFromAnyFolder) {
    const TempFolder prefix, data, elsewhere;
    const ShellResult install =
        RunShell(Format("cmake --install '{0}' --prefix '{1}' 2>&1", LEXMOOR_BUILD_DIR, prefix.Path()));
    ASSERT_EQ(install.status, 0) << install.output;
    for (const char* file : {"bin/lexmoor", "share/lexmoor/Fonts", "share/applications/lexmoor.desktop",
                             "share/icons/hicolor/scalable/apps/lexmoor.svg", "share/doc/lexmoor/credits.md"}) {
        // Reading a folder as a file may yield nothing, so an empty result counts as missing only
        // if the path is no folder either.
        EXPECT_FALSE(prefix.Read(file).empty() && !std::filesystem::is_directory(prefix / file)) << file;
    }
    EXPECT_THAT(prefix.Read("share/applications/lexmoor.desktop"), HasSubstr("Exec=lexmoor\n"));

    const VirtualDisplay display;
    const ShellResult played = RunShell(Format("cd '{0}' && timeout 10 '{1}' --data-dir '{2}' 2>&1", elsewhere.Path(),
                                               prefix / "bin/lexmoor", data.Path()));
    // timeout returns 124 when it had to end the command, so here that status means the game was
    // still running after ten seconds.
    EXPECT_EQ(played.status, 124) << "It stopped before it was stopped: " << played.output;
    EXPECT_THAT(data.Read("lexmoor.log"), Not(HasSubstr("error"))) << data.Read("lexmoor.log");
    EXPECT_FALSE(data.Read("prefs.db").empty());
}

}  // namespace
}  // namespace lexmoor

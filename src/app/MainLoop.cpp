#include "app/MainLoop.h"

#include <random>
#include <thread>

#include "app/Host.h"
#include "engine/PointerInput.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/ThisDevice.h"
#include "platform/desktop/video/Window.h"

namespace lexmoor {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Just under a sixtieth of a second, so that on such a display it is the display that sets the pace.
constexpr std::chrono::microseconds kShortestFrame{16'400};
/// After a stall the game goes on from where it was, and does not leap.
constexpr float kLongestStepSeconds = 0.25f;

void Deliver(const WindowEvent& event, Application& application) {
    Engine& engine = application.engine();
    switch (event.kind) {
        using enum WindowEvent::Kind;
        case Down: return engine.Pointer().Down(event.position);
        case Move: return engine.Pointer().Move(event.position);
        case Up: return engine.Pointer().Up(event.position);
        case Wheel: return engine.Pointer().Wheel(event.position, event.notches);
        case Back: return application.PressBack();
        case Typed: return engine.Type(event.text);
        case Minimised: return application.SetMinimised(true);
        case Restored: return application.SetMinimised(false);
        case Focused: return engine.SetFocused(true);
        case Unfocused: return engine.SetFocused(false);
        case Exposed: return engine.Redraw();
        case Closed: return engine.RequestQuit();
    }
}

void RunFrames(Window& window, Application& application) {
    Engine& engine = application.engine();
    for (auto previous = Stopwatch::now(); !engine.QuitRequested();) {
        const auto now = Stopwatch::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(previous, now);
        while (const std::optional<WindowEvent> event = window.NextEvent()) Deliver(*event, application);
        application.PollServices();

        if (application.IsMinimised()) {
            window.AwaitEvent();
            previous = Stopwatch::now();
            continue;
        }
        if (!engine.IsPaused()) engine.Step(std::min(elapsed.count(), kLongestStepSeconds));
        if (engine.NeedsDrawing()) window.renderer().Present(engine.Paint());
        std::this_thread::sleep_until(now + kShortestFrame);
    }
}

}  // namespace

void PlayInWindow(const Options& options, const GameEntry& start) {
    Host host(options, LogLevel::Info);
    Window window(options.size);
    MixerAudio audio(options.resourcesFolder);
    SystemClock clock;

    Platform& services = host.services();
    services.renderer = &window.renderer();
    services.audio = &audio;
    services.clock = &clock;
    services.random = Random(std::random_device()());
    services.device = ThisDevice();
    services.device.screenSize = window.ScreenSize();
    if (const PictureRef icon = services.resources->LoadPicture("Sprites/app_icon")) window.SetIcon(*icon);

    Application application(services);
    start(application.engine());
    RunFrames(window, application);
}

}  // namespace lexmoor

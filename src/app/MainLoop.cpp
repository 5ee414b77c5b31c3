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
/// Ambient motion alone is drawn at 30 frames a second, which a player does not tell from 60, once the player has
/// left the game alone this long; a frame that shows anything else is drawn at once.
constexpr std::chrono::milliseconds kLivelyAfterInput{1000};
/// Between two frames of ambient motion alone: more than one turn of the loop, less than two.
constexpr std::chrono::milliseconds kAmbientFrame{25};
/// Once the player has left the game alone this long, ambient motion alone is drawn at 20 frames a second: the water,
/// the clouds, the birds and a popup's glow move slowly enough that no one tells it apart, and a player who looks
/// away from the game for ten seconds has likely stopped watching it. Between two such frames: more than two turns,
/// less than three.
constexpr std::chrono::seconds kCalmAfterInput{10};
constexpr std::chrono::milliseconds kCalmAmbientFrame{41};

/// Whether the player did something: a calm screen is drawn at the lower rate only while they do not.
bool IsInput(const WindowEvent& event) {
    using enum WindowEvent::Kind;
    return event.kind == Down || event.kind == Move || event.kind == Up || event.kind == Wheel || event.kind == Back ||
           event.kind == Typed;
}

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

}  // namespace

struct WindowedGame::Parts {
    explicit Parts(const Options& options)
        : host(options, LogLevel::Info), window(options.size), audio(options.resourcesFolder) {}

    Platform& CompletePlatform() {
        Platform& services = host.services();
        services.renderer = &window.renderer();
        services.audio = &audio;
        services.clock = &clock;
        services.random = Random(std::random_device()());
        services.device = ThisDevice();
        services.device.screenSize = window.ScreenSize();
        return services;
    }

    /// What the first frame does not need, and would be held back by: the window's icon, and the sound device, unless
    /// a sound has opened it already.
    void FinishStarting() {
        if (const PictureRef icon = host.services().resources->LoadPicture("Sprites/app_icon")) window.SetIcon(*icon);
        audio.Open();
    }

    Host host;
    Window window;
    MixerAudio audio;
    SystemClock clock;
    Application application{CompletePlatform()};
    Stopwatch::time_point previous = Stopwatch::now();
    Stopwatch::time_point turnStarted = previous;
    Stopwatch::time_point lastInput = previous;
    Stopwatch::time_point lastDrawn = previous;

    /// Whether this turn may leave ambient motion for the next.
    bool MayWait() const {
        const auto idle = turnStarted - lastInput;
        return idle > kLivelyAfterInput &&
               turnStarted - lastDrawn < (idle > kCalmAfterInput ? kCalmAmbientFrame : kAmbientFrame);
    }
};

WindowedGame::WindowedGame(const Options& options, const GameEntry& start) : parts_(std::make_unique<Parts>(options)) {
    start(application().engine());
    parts_->previous = Stopwatch::now();
}

WindowedGame::~WindowedGame() = default;

Application& WindowedGame::application() { return parts_->application; }

bool WindowedGame::Turn() {
    Application& application = parts_->application;
    Engine& engine = application.engine();
    drew_ = false;
    if (drawnBefore_ && std::exchange(startingLeft_, false)) parts_->FinishStarting();
    parts_->turnStarted = Stopwatch::now();
    const std::chrono::duration<float> elapsed = parts_->turnStarted - parts_->previous;
    parts_->previous = parts_->turnStarted;
    while (const std::optional<WindowEvent> event = parts_->window.NextEvent()) {
        if (IsInput(*event)) parts_->lastInput = parts_->turnStarted;
        Deliver(*event, application);
    }
    application.PollServices();
    if (engine.QuitRequested()) return false;
    if (application.IsMinimised()) return true;

    if (!engine.IsPaused()) engine.Step(std::min(elapsed.count(), kLongestStepSeconds));
    if (engine.NeedsDrawing() && !(engine.OnlyAmbientChanged() && parts_->MayWait())) {
        parts_->window.renderer().Present(engine.Paint());
        parts_->lastDrawn = parts_->turnStarted;
        drew_ = drawnBefore_ = true;
    }
    return !engine.QuitRequested();
}

void WindowedGame::Rest() {
    if (!parts_->application.IsMinimised()) return std::this_thread::sleep_until(parts_->turnStarted + kShortestFrame);
    parts_->window.AwaitEvent();
    parts_->previous = Stopwatch::now();
}

void PlayInWindow(const Options& options, const GameEntry& start) {
    WindowedGame game(options, start);
    while (game.Turn()) game.Rest();
}

}  // namespace lexmoor

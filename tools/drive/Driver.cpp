/*
 * Runs the game one simulated frame at a time on behalf of a caller. Input calls deliver an event
 * and then step a frame, waits step several, and both end in Frame, which moves the clock, polls
 * the services, gives HTTP time to answer and steps the engine. StartedEngine is the common gate:
 * it starts the game on first use and lets background jobs finish before anyone touches the
 * engine. The Rig owns the services and the application, and its members depend on their order of
 * declaration.
 */
#include "drive/Driver.h"

#include <mutex>

#include "app/Application.h"
#include "app/Host.h"
#include "drive/GameProbe.h"
#include "engine/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/video/OffscreenRenderer.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/SimulatedClock.h"
#include "scenes/Scenes.h"

namespace lexmoor {
namespace {

constexpr Vec2 kDefaultScreen{540, 960};
constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr int kFramesBetweenLooks = 3;
/// A server that answers within this is always heard in the next frame. A slower one gets a frame's time a frame.
constexpr std::chrono::milliseconds kFirstWaitForAnswer{400};
constexpr std::chrono::microseconds kLaterWaitForAnswer{1'000'000 / Driver::kFramesPerSecond};

// Rounds up to whole frames. The small allowance absorbs floating-point error, so three frames'
// worth of seconds gives 3 and not 4, while 0.051 seconds, or 3.06 frames, still gives 4.
int64_t FramesIn(double seconds) { return static_cast<int64_t>(std::ceil(seconds / kFrameSeconds - 1e-4)); }

}  // namespace

// Members are built from the top down and destroyed from the bottom up. The log and its mutex come
// before the host, which may log while it opens and closes, and the application comes last because
// it uses the services above it.
struct Driver::Rig {
    Rig(const Options& options, LogSink::Writer logObserver, GameEntry entry)
        : host(options, std::nullopt, std::bind_front(&Rig::Hear, this, std::move(logObserver))),
          clock(options.now.value_or(SystemClock().Now())),
          renderer(options.size.value_or(kDefaultScreen)),
          start(entry ? std::move(entry) : StartGame),
          application(CompletePlatform(options)) {}

    // Runs while the application is being initialised, so the members whose addresses it hands out
    // must be declared before it.
    Platform& CompletePlatform(const Options& options) {
        Platform& services = host.services();
        services.renderer = &renderer;
        services.audio = &audio;
        services.clock = &clock;
        services.journal = &journal;
        services.random = Random(options.seed);
        services.device = {.screenSize = renderer.OutputSize(),
                           .systemLanguage = options.systemLanguage,
                           .model = "driver",
                           .operatingSystem = "Linux",
                           .hasNetwork = true};
        return services;
    }

    void Hear(const LogSink::Writer& observer, LogLevel level, std::string_view line) {
        // Held during the observer's call too, so observers hear one line at a time. An observer
        // must not log through the same sink, since the mutex cannot be locked twice by one
        // thread.
        const std::lock_guard lock(logMutex);
        log.emplace_back(line);
        if (observer) observer(level, line);
    }

    std::mutex logMutex;
    std::vector<std::string> log;
    Journal journal;
    Host host;
    SimulatedClock clock;
    RecordingAudio audio{clock};
    OffscreenRenderer renderer;
    GameEntry start;  ///< Empty once it has been called.
    bool serverIsSlow = false;
    std::function<void()> afterFrame;
    Application application;
};

Driver::Driver(const Options& options, LogSink::Writer logObserver, GameEntry start)
    : rig_(std::make_unique<Rig>(options, std::move(logObserver), std::move(start))) {}

Driver::~Driver() = default;

void Driver::Wait(double seconds) {
    for (int64_t frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool(const Look&)>& condition, double mostSeconds) {
    // The condition is tested before the first step and again after the last. A limit of one
    // second is 60 frames, so 20 waits of three frames and at most 21 looks; a limit of zero still
    // looks once.
    for (int64_t frames = FramesIn(mostSeconds); !condition(TakeLook()); frames -= kFramesBetweenLooks) {
        if (frames <= 0) return false;
        Wait(kFramesBetweenLooks * kFrameSeconds);
    }
    return true;
}

void Driver::AfterEachFrame(std::function<void()> hook) { rig_->afterFrame = std::move(hook); }

void Driver::SkipTime(std::chrono::seconds time) { rig_->clock.Advance(time); }

void Driver::Down(Vec2 pixel) {
    Input([&](Engine& engine) { engine.Pointer().Down(pixel); });
}

void Driver::Move(Vec2 pixel) {
    Input([&](Engine& engine) { engine.Pointer().Move(pixel); });
}

void Driver::Up(Vec2 pixel) {
    Input([&](Engine& engine) { engine.Pointer().Up(pixel); });
}

void Driver::Wheel(Vec2 pixel, float notches) {
    Input([&](Engine& engine) { engine.Pointer().Wheel(pixel, {0, notches}); });
}

void Driver::Back() {
    Input([&](Engine&) { rig_->application.PressBack(); });
}

void Driver::Pause() {
    // Focus goes before the window is minimised, and Resume undoes the two in the opposite order.
    StartedEngine().SetFocused(false);
    rig_->application.SetMinimised(true);
    Frame();
}

void Driver::Resume() {
    Engine& engine = StartedEngine();
    rig_->application.SetMinimised(false);
    engine.SetFocused(true);
    Frame();
}

void Driver::Type(std::string_view text) {
    Input([&](Engine& engine) { engine.Type(text); });
}

void Driver::Play(std::string_view mode) {
    Input([&](Engine&) { EnterMode(mode); });
}

void Driver::Tap(std::string_view action, std::optional<int> arg) {
    const Look look = TakeLook();
    if (const Look::Button* button = look.FindButton(action, arg)) return TapAt(button->bounds.Centre());
    std::vector<std::string> offered;
    for (const Look::Button& button : look.buttons) offered.push_back(Format("{0}({1})", button.action, button.arg));
    // Lists the buttons that could be tapped, so that the caller can correct the request from the
    // message alone.
    throw std::invalid_argument(Format("no button {0}({1}) can be tapped in {2}, only: {3}", action,
                                       arg ? std::to_string(*arg) : "", look.scene, Join(offered, " ")));
}

void Driver::Swipe(const std::vector<Vec2>& points) {
    // An empty list throws here, before any event is sent. A single point gives a press and a lift
    // at the same pixel, which is a tap of two frames.
    Down(points.at(0));
    for (size_t i = 1; i < points.size(); ++i) Move(points[i]);
    Up(points.back());
}

// Steps no frame, so two looks in a row see the same moment, though the first may start the game.
Look Driver::TakeLook() {
    Engine& engine = StartedEngine();
    Look look;
    look.quit = engine.QuitRequested();
    for (const auto& [button, bounds] : engine.VisibleButtons()) {
        look.buttons.push_back({button->ActionName(), button->Argument(), bounds});
    }
    for (const auto& [label, bounds, fits] : engine.VisibleLabels())
        look.texts.push_back({label->PlainText(), bounds, fits});
    ProbeGame(look);
    return look;
}

Driver::Events Driver::TakeEvents() {
    // Jobs still running could add to the log, so they finish first and their lines belong to this
    // call.
    platform().workers->AwaitIdle();
    Journal journal = std::exchange(rig_->journal, {});
    const std::lock_guard lock(rig_->logMutex);
    return {std::exchange(rig_->log, {}), rig_->audio.TakeStarted(), std::move(journal.analytics),
            std::move(journal.outside)};
}

void Driver::Shot(const std::string& path) {
    if (!StartedEngine().Capture(path)) throw std::runtime_error("cannot save a picture as " + path);
}

Engine& Driver::StartedEngine() {
    Engine& engine = rig_->application.engine();
    // The entry is emptied before it is called, so a call back into the driver during the start,
    // or a start that throws, does not run it a second time.
    if (rig_->start) std::exchange(rig_->start, {})(engine);
    // Waiting here keeps the moment at which a job's result is seen from depending on thread
    // timing.
    platform().workers->AwaitIdle();
    return engine;
}

// The frame is stepped even when the event is withheld, so the clock moves by the same amount
// either way.
void Driver::Input(const std::function<void(Engine&)>& deliver) {
    // A minimised window gets no input.
    if (Engine& engine = StartedEngine(); !rig_->application.IsMinimised()) deliver(engine);
    Frame();
}

void Driver::Frame() {
    Engine& engine = StartedEngine();
    rig_->clock.Advance(std::chrono::duration<double>(kFrameSeconds));
    rig_->application.PollServices();
    // Services are polled before this, so they still run while paused, but HTTP waiting, the step
    // and the hook are left out.
    if (engine.IsPaused()) return;

    CurlHttp& http = rig_->host.http();
    // The wait depends on whether a request was still open after the last frame. If one takes a
    // second, the first frame waits up to 400 ms and later ones up to 16.7 ms each, so the answer
    // comes some 36 frames on; once nothing is open the long wait returns.
    http.AwaitRequests(rig_->serverIsSlow ? kLaterWaitForAnswer : kFirstWaitForAnswer);
    rig_->serverIsSlow = http.HasOpenRequest();
    engine.Step(kFrameSeconds);
    if (rig_->afterFrame) rig_->afterFrame();
}

}  // namespace lexmoor

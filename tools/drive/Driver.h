#pragma once

#include <functional>
#include <memory>

#include "app/Options.h"
#include "drive/Look.h"
#include "platform/Journal.h"
#include "platform/Log.h"

namespace lexmoor {

class Engine;

/// The whole game, with its real store, resources and text layout, but no window, no sound and a simulated clock. The
/// same options and calls give the same game. While it lives, `platform()`, `prefs()` and `engine()` are its own.
///
/// The game starts with the first call that needs it, so preferences can be written before. Positions are screen pixels
/// from the top left. A call that cannot be carried out throws, and says why.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Events {
        std::vector<std::string> log;
        std::vector<std::string> sounds;
        std::vector<Journal::Analytics> analytics;
        std::vector<Journal::Outside> outside;
    };

    /// `logObserver` hears the log as well, from the store's opening to its closing. `start` stands in for the game.
    explicit Driver(const Options& options, LogSink::Writer logObserver = {}, std::function<void(Engine&)> start = {});
    ~Driver();

    /// Steps frames without drawing. While the game is paused only the clock moves.
    void Wait(double seconds);
    /// Steps until `condition` holds. False when it still does not after `mostSeconds`.
    bool WaitUntil(const std::function<bool(const Look&)>& condition, double mostSeconds = 30);
    /// Called after each frame that the game stepped, once the frame's writes are saved.
    void AfterEachFrame(std::function<void()> hook);
    /// Moves the calendar, as sleep would, without stepping.
    void SkipTime(std::chrono::seconds time);

    // Each of these is the event, then one frame.
    void Down(Vec2 pixel);
    void Move(Vec2 pixel);
    void Up(Vec2 pixel);
    /// Away from the player is positive.
    void Wheel(Vec2 pixel, float notches);
    void Back();
    void Pause();
    void Resume();
    void Type(std::string_view text);
    /// On the home screen, what the entrance of the mode with that name would call.
    void Play(std::string_view mode);

    void TapAt(Vec2 pixel) { Swipe({pixel}); }
    /// Taps the button with that action, and that argument if one is given.
    void Tap(std::string_view action, std::optional<int> arg = {});
    /// Presses at the first point, moves through the others and lifts at the last.
    void Swipe(const std::vector<Vec2>& points);

    Look TakeLook();
    /// What happened since the last call.
    Events TakeEvents();
    /// Draws the frame into a PNG file.
    void Shot(const std::string& path);

private:
    struct Rig;

    Engine& StartedEngine();
    void Input(const std::function<void(Engine&)>& deliver);
    void Frame();

    std::unique_ptr<Rig> rig_;
};

}  // namespace lexmoor

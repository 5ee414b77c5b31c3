#include <benchmark/benchmark.h>

#include <chrono>

#include "drive/Session.h"
#include "support/JourneyPlay.h"
#include "support/TempFolder.h"

namespace lexmoor {
namespace {

/// Its board is of the largest size, and its series goes on for the levels that are played.
constexpr int kLateLevel = 1505;
constexpr double kFrame = 1.0 / Driver::kFramesPerSecond;

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Plays a Hide level frame by frame, up to the next one, and keeps how long each frame took to step.
class TimedPlay {
public:
    TimedPlay() { OpenLevel(session_.game(), Mode::Hide, kLateLevel); }

    void PlayLevel() {
        Driver& game = session_.game();
        for (const Text& word : OpenWords(game.TakeLook())) {
            const std::vector<Vec2> cells = StraightSwipeFor(game.TakeLook(), word);
            Time([&] { game.Down(cells.front()); });
            for (const Vec2 cell : cells) Time([&] { game.Move(cell); });
            Time([&] { game.Up(cells.back()); });
            Wait(1.5);
        }
        Wait(4);
    }

    /// The frames from the tap on the level-complete screen until the next board stands.
    void OpenNextLevel() {
        Driver& game = session_.game();
        if (!game.WaitUntil(PlainContinueButton)) throw std::runtime_error("the level was not won");
        game.Wait(1);
        const Look look = game.TakeLook();
        const Vec2 next = PlainContinueButton(look)->bounds.Centre();
        game.Down(next);
        Time([&] { game.Up(next); });
        Wait(2);
        if (game.TakeLook().scene != "GameHide") throw std::runtime_error("the next level did not open");
    }

    std::vector<double> TakeFrames() { return std::exchange(frames_, {}); }

private:
    void Time(const std::function<void()>& frame) { frames_.push_back(SecondsOf(frame)); }
    void Wait(double seconds) {
        for (; seconds > 0; seconds -= kFrame) Time([this] { session_.game().Wait(kFrame); });
    }

    TempFolder folder_;
    Session session_{folder_.Path()};
    std::vector<double> frames_;
};

/// The time is that of the longest frame. The budget is 16 ms.
void OpeningALevel(benchmark::State& state) {
    TimedPlay play;
    for (auto _ : state) {
        play.PlayLevel();
        play.TakeFrames();
        play.OpenNextLevel();
        state.SetIterationTime(std::ranges::max(play.TakeFrames()));
    }
}
BENCHMARK(OpeningALevel)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

/// The time is that of the 99th-percentile frame, whose budget is 1 ms. Undrawn play should run at 200 times real time.
void FramesOfAWholeLevel(benchmark::State& state) {
    TimedPlay play;
    double played = 0;
    double spent = 0;
    for (auto _ : state) {
        play.PlayLevel();
        std::vector<double> frames = play.TakeFrames();
        std::ranges::sort(frames);
        state.SetIterationTime(frames[frames.size() * 99 / 100]);
        played += static_cast<double>(frames.size()) * kFrame;
        for (const double frame : frames) spent += frame;
        play.OpenNextLevel();
        play.TakeFrames();
    }
    state.counters["times_real_time"] = played / spent;
}
BENCHMARK(FramesOfAWholeLevel)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexmoor

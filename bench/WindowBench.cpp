#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/MainLoop.h"
#include "data/GameConfig.h"
#include "data/WordDictionary.h"
#include "drive/Session.h"
#include "engine/ui/Image.h"
#include "platform/desktop/video/Window.h"
#include "play/tutorials/GuideViewController.h"
#include "scenes/Scenes.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/GUIDateTime.h"
#include "support/JourneyPlay.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

// The game in its real window, beside the same window with nothing in it. Each measured run is a new start of this
// program, so that each finds the graphics driver unloaded and the memory empty, as a new start of the game does. Each
// is measured in two kinds of window, both drawn by the same OpenGL renderer on the software driver: SDL's offscreen
// one, which needs no display and whose swap does nothing, and a real X11 window on an X server of the bench's own,
// whose swap puts every frame on show.

namespace lexmoor {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Each window benchmark runs at these widths, in the game's 9:16.
constexpr int kNarrowScreen = 540, kWideScreen = 1080;
constexpr int kRepeats = 5;  /// Its board is of the largest size.
constexpr int kLargestBoardLevel = 1505;
constexpr int kStillSeconds = 5;
/// Long enough for the waterfall, clouds and birds to show every kind of motion they have.
constexpr int kAmbientSeconds = 10;
constexpr int kLevelsPlayed = 500;
/// Levels played before the memory is first read, so that what is loaded once is in both readings.
constexpr int kWarmUpLevels = 20;

enum class WindowKind { Screenless, X11 };

/// Each window benchmark's arguments: the screen's width, and the kind of window.
void InBothWindows(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"width", "x11"});
    for (const WindowKind kind : {WindowKind::Screenless, WindowKind::X11}) {
        for (const int width : {kNarrowScreen, kWideScreen}) benchmark->Args({width, static_cast<int>(kind)});
    }
}

Vec2 ScreenOf(const benchmark::State& state) {
    const auto width = static_cast<float>(state.range(0));
    return {width, width * 16 / 9};
}

WindowKind KindOf(const benchmark::State& state) { return static_cast<WindowKind>(state.range(1)); }

/// The name of the benchmark `function` with the arguments of this run of it, as a filter finds it.
std::string Instance(const char* function, const benchmark::State& state) {
    return Format("{0}/width:{1}/x11:{2}", function, state.range(0), state.range(1));
}

/// Starts, for the first run that needs it, an X server large enough for the widest screen, that lasts as long as the
/// bench. The sound of each run is what it was before it.
void StartBenchDisplay() {
    static std::optional<VirtualDisplay> display;
    if (display) return;
    const char* sound = getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> soundBefore = sound ? std::optional<std::string>(sound) : std::nullopt;
    constexpr int kMargin = 120;
    display.emplace(Vec2{kWideScreen + kMargin, kWideScreen * 16 / 9 + kMargin});
    if (soundBefore)
        setenv("SDL_AUDIODRIVER", soundBefore->c_str(), true);
    else
        unsetenv("SDL_AUDIODRIVER");
}

/// What tells SDL in a measured run which kind of window to open.
std::vector<std::string> WindowVariables(WindowKind kind) {
    if (kind == WindowKind::Screenless) return {"SDL_VIDEODRIVER=offscreen"};
    StartBenchDisplay();
    return {"SDL_VIDEODRIVER=x11", Format("DISPLAY={0}", getenv("DISPLAY"))};
}

double Since(Stopwatch::time_point start) { return std::chrono::duration<double>(Stopwatch::now() - start).count(); }

/// Of all the process's threads, in seconds.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The resident memory, in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// The figures one child sends back.
struct Figures {
    double a = 0, b = 0, c = 0, d = 0;
};

/// In a measured run, which call of `InChild` it is to carry out, and where to send the figures.
constexpr const char* kChildVariable = "LEXMOOR_BENCH_CHILD";

/// Carries out the work as the measured run, and ends it.
[[noreturn]] void BeTheChild(const std::function<Figures()>& work, int figuresOut) {
    Figures figures;
    bool done = false;
    try {
        figures = work();
        done = true;
    } catch (const std::exception& failure) {
        fprintf(stderr, "%s\n", failure.what());
    }
    if (done && write(figuresOut, &figures, sizeof figures) != sizeof figures) done = false;
    _exit(done ? 0 : 1);
}

/// Runs `work` in a new start of this program, which has loaded nothing and whose memory holds nothing of the other
/// benchmarks, and hands back its figures. That run goes through the same benchmark, skipping the calls of this before
/// its own, and no other: so a filter that picks one run of a benchmark measures that run. Throws when it fails.
/// `benchmark` is the name of the one that calls this, with its arguments (`Instance`) if it has any.
Figures InChild(const std::string& benchmark, const std::function<Figures()>& work,
                WindowKind kind = WindowKind::Screenless) {
    static std::string benchmarkName;
    static int calls = 0;
    if (std::exchange(benchmarkName, benchmark) != benchmark) calls = 0;
    const int call = calls++;

    if (const char* asked = getenv(kChildVariable)) {
        int wanted = -1, figuresOut = -1;
        if (sscanf(asked, "%d:%d", &wanted, &figuresOut) != 2) _exit(1);
        if (call == wanted) BeTheChild(work, figuresOut);
        return {};
    }

    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const std::string filter = "--benchmark_filter=^" + benchmark + "/";
    const std::string asked = Format("{0}={1}:{2}", kChildVariable, call, ends[1]);
    char* const arguments[] = {const_cast<char*>("lexmoor-bench"), const_cast<char*>(filter.c_str()), nullptr};
    const std::vector<std::string> window = WindowVariables(kind);
    std::vector<char*> environment{const_cast<char*>(asked.c_str())};
    for (const std::string& variable : window) environment.push_back(const_cast<char*>(variable.c_str()));
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = *variable;
        if (!name.starts_with("SDL_VIDEODRIVER=") && !name.starts_with("DISPLAY=")) environment.push_back(*variable);
    }
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // The name it was started by, so that a tool that watches it, such as valgrind, sees the new start too.
    const char* program = strchr(program_invocation_name, '/') ? program_invocation_name : "/proc/self/exe";
    const int failed = posix_spawn(&child, program, &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    Figures figures;
    const bool heard = !failed && read(ends[0], &figures, sizeof figures) == sizeof figures;
    close(ends[0]);
    int status = 0;
    if (!failed) waitpid(child, &status, 0);
    if (!heard || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the measured run failed");
    return figures;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A new player's game, who has seen the tutorials, in a window on a data folder of its own.
struct NewGame {
    explicit NewGame(Vec2 screen) {
        options.dataFolder = folder.Path();
        options.size = screen;
        using Guide = GuideViewController;
        for (const char* key :
             {Guide::FirstPlayLevel2, Guide::FirstPlayLevel3, Guide::FirstPlayLevel4, Guide::FirstPlayLevel6,
              Guide::FirstPlayLevel15, Guide::FirstBonusWord, Guide::FirstFinishSeries}) {
            options.prefs[key] = 1;
        }
        options.prefs[Guide::FirstPlayLevel1()] = 1;
    }

    TempFolder folder;
    Options options;
};

SceneType Showing() {
    const ApplicationSceneManager* manager = ApplicationSceneManager::Instance();
    return manager ? manager->CurrentScene() : SceneType::Undefined;
}

/// Turns the loop, as the game does, for that long of the wall clock. Answers how many frames were drawn.
int RunFor(WindowedGame& game, double seconds) {
    int drawn = 0;
    for (const auto start = Stopwatch::now(); Since(start) < seconds;) {
        if (!game.Turn()) throw std::runtime_error("the game quit");
        drawn += game.Drew();
        game.Rest();
    }
    return drawn;
}

void RunUntil(WindowedGame& game, const std::function<bool()>& condition, double mostSeconds = 30) {
    for (const auto start = Stopwatch::now(); !condition(); game.Rest()) {
        if (Since(start) > mostSeconds || !game.Turn()) throw std::runtime_error("waited in vain");
    }
}

/// A play screen of that level, settled.
void OpenLevelInWindow(WindowedGame& game, Mode mode, int order) {
    // A player takes the day's gift before playing, or it would go on moving behind the board.
    RunUntil(game, [] { return GUIDateTime::Instance() != nullptr; });
    GUIDateTime::Instance()->isNewDay = false;
    RunUntil(game, [] { return Showing() == SceneType::Home; });
    RunFor(game, 1);
    JumpToLevel(mode, order);
    ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(mode));
    RunFor(game, 3);
}

void Report(benchmark::State& state, const char* name, double value) { state.counters[name] = value; }

// Time to the first frame: the window alone, and the game. Of each, the median of runs taken in turn, in wall time and
// in the processor time of all threads, which a loaded machine disturbs less.
void FirstFrame(benchmark::State& state) {
    const Vec2 screen = ScreenOf(state);
    const WindowKind kind = KindOf(state);
    const auto bareWindow = [screen] {
        const double spent = ProcessorSeconds();
        const auto start = Stopwatch::now();
        Window window(screen);
        window.renderer().Present(DrawList{});
        return Figures{Since(start), ProcessorSeconds() - spent};
    };
    const auto game = [screen] {
        const NewGame player(screen);
        const double spent = ProcessorSeconds();
        const auto start = Stopwatch::now();
        WindowedGame game(player.options, StartGame);
        while (!game.Drew()) {
            if (!game.Turn()) throw std::runtime_error("the game quit");
        }
        return Figures{Since(start), ProcessorSeconds() - spent};
    };
    for (auto _ : state) {
        std::vector<double> bareWall, bareCpu, gameWall, gameCpu;
        for (int run = 0; run < kRepeats; ++run) {
            const Figures bare = InChild(Instance(__func__, state), bareWindow, kind),
                          ours = InChild(Instance(__func__, state), game, kind);
            bareWall.push_back(bare.a);
            bareCpu.push_back(bare.b);
            gameWall.push_back(ours.a);
            gameCpu.push_back(ours.b);
        }
        state.SetIterationTime(Median(gameWall));
        Report(state, "window_ms", Median(bareWall) * 1000);
        Report(state, "game_ms", Median(gameWall) * 1000);
        Report(state, "times_window", Median(gameWall) / Median(bareWall));
        Report(state, "window_cpu_ms", Median(bareCpu) * 1000);
        Report(state, "game_cpu_ms", Median(gameCpu) * 1000);
        Report(state, "cpu_times_window", Median(gameCpu) / Median(bareCpu));
    }
}
BENCHMARK(FirstFrame)->Apply(InBothWindows)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// From the start of the frame in which the loading bar fills, a frame before it lets its scene go, to the end of the
/// first frame drawn of the home screen, in the game's own loop.
void HomeAfterTheLoadingBar(benchmark::State& state) {
    const auto run = [] {
        const NewGame player({kNarrowScreen, kNarrowScreen * 16 / 9});
        WindowedGame game(player.options, StartGame);
        RunUntil(game, [] { return GameConfig::Instance() != nullptr; });
        const auto filling = [] {
            return GameConfig::Instance() && GameConfig::Instance()->jinduBar->FillAmount() < 1;
        };
        auto barFull = Stopwatch::now();
        for (; filling(); game.Rest()) {
            barFull = Stopwatch::now();
            if (!game.Turn()) throw std::runtime_error("the game quit");
        }
        while (!game.Drew() || Showing() != SceneType::Home) {
            game.Rest();
            if (!game.Turn() || Since(barFull) > 30) throw std::runtime_error("no home screen");
        }
        return Figures{Since(barFull)};
    };
    for (auto _ : state) {
        std::vector<double> seconds;
        for (int repeat = 0; repeat < kRepeats; ++repeat) seconds.push_back(InChild(__func__, run).a);
        state.SetIterationTime(Median(seconds));
        Report(state, "home_after_bar_ms", Median(seconds) * 1000);
        Report(state, "longest_ms", std::ranges::max(seconds) * 1000);
    }
}
BENCHMARK(HomeAfterTheLoadingBar)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// A white square, for a window that draws one picture and nothing else.
class Square : public Picture {
public:
    Vec2 Size() const override { return {kSide, kSide}; }
    Bitmap Rasterize(float pixelsPerUnit) const override {
        const int side = std::lround(kSide * pixelsPerUnit);
        return {side, side, std::vector<uint32_t>(side * side, 0xffffffff)};
    }

private:
    static constexpr float kSide = 64;
};

DrawList OneSquare(Vec2 screen) {
    DrawList frame;
    const auto corner = [](float x, float y) { return Vertex{{x * 64, y * 64}, {x, y}, 255, 255, 255, 255}; };
    frame.vertices = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    frame.batches.push_back({std::make_shared<Square>(), 1, {{0, 0}, screen}, 0, 4});
    return frame;
}

/// The resident memory of the window alone, and of the game on its largest board, drawn: medians of runs in turn.
void MemoryOnTheLargestBoard(benchmark::State& state) {
    const Vec2 screen = ScreenOf(state);
    const WindowKind kind = KindOf(state);
    const auto bareWindow = [screen] {
        Window window(screen);
        for (int frame = 0; frame < 3; ++frame) window.renderer().Present(DrawList{});
        return Figures{ResidentMegabytes()};
    };
    const auto windowDrawing = [screen] {
        Window window(screen);
        const DrawList frame = OneSquare(screen);
        for (int drawn = 0; drawn < 3; ++drawn) window.renderer().Present(frame);
        return Figures{ResidentMegabytes()};
    };
    const auto game = [screen] {
        const NewGame player(screen);
        WindowedGame game(player.options, StartGame);
        OpenLevelInWindow(game, Mode::Hide, kLargestBoardLevel);
        if (Showing() != SceneType::GameHide) throw std::runtime_error("the level did not open");
        return Figures{ResidentMegabytes()};
    };
    for (auto _ : state) {
        std::vector<double> windows, games;
        for (int run = 0; run < kRepeats; ++run) {
            windows.push_back(InChild(Instance(__func__, state), bareWindow, kind).a);
            games.push_back(InChild(Instance(__func__, state), game, kind).a);
        }
        Report(state, "window_MB", Median(windows));
        Report(state, "game_MB", Median(games));
        Report(state, "more_MB", Median(games) - Median(windows));
        Report(state, "most_more_MB", std::ranges::max(games) - Median(windows));
        Report(state, "window_drawing_a_picture_MB", InChild(Instance(__func__, state), windowDrawing, kind).a);
    }
}
BENCHMARK(MemoryOnTheLargestBoard)->Apply(InBothWindows)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Processor use in the game's own loop on a play screen that nobody touches, then minimised, as a share of one core.
void StillAndMinimised(benchmark::State& state) {
    const auto run = [screen = ScreenOf(state)] {
        const NewGame player(screen);
        WindowedGame game(player.options, StartGame);
        OpenLevelInWindow(game, Mode::Normal, 30);
        if (Showing() != SceneType::GamePlay) throw std::runtime_error("the level did not open");

        auto start = Stopwatch::now();
        double spent = ProcessorSeconds();
        const int drawn = RunFor(game, kStillSeconds);
        const double still = (ProcessorSeconds() - spent) / Since(start);

        SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
        SDL_PushEvent(&minimise);
        RunFor(game, 1);
        start = Stopwatch::now();
        spent = ProcessorSeconds();
        RunFor(game, kStillSeconds);
        return Figures{still, (ProcessorSeconds() - spent) / Since(start), static_cast<double>(drawn)};
    };
    for (auto _ : state) {
        const Figures figures = InChild(Instance(__func__, state), run, KindOf(state));
        Report(state, "still_percent", figures.a * 100);
        Report(state, "still_frames_drawn", figures.c);
        Report(state, "minimised_percent", figures.b * 100);
    }
}
BENCHMARK(StillAndMinimised)->Apply(InBothWindows)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The share of one core that the game's own loop takes for that long, and the frames it draws a second.
Figures ShareOfACore(WindowedGame& game, double seconds) {
    const auto start = Stopwatch::now();
    const double spent = ProcessorSeconds();
    const int drawn = RunFor(game, seconds);
    return {(ProcessorSeconds() - spent) / Since(start), drawn / seconds};
}

/// Of the first stretch of a calm screen, and of the next, by when the player has left the game alone for long.
void ReportMotion(benchmark::State& state, const Figures& figures) {
    Report(state, "percent", figures.a * 100);
    Report(state, "frames_a_second", figures.b);
    Report(state, "later_percent", figures.c * 100);
    Report(state, "later_frames_a_second", figures.d);
}

/// The home screen of a new player, on the first day, once its arrival has settled.
void ReachHomeInWindow(WindowedGame& game, bool takenTheGift) {
    RunUntil(game, [] { return GUIDateTime::Instance() != nullptr; });
    if (takenTheGift) GUIDateTime::Instance()->isNewDay = false;
    RunUntil(game, [] { return Showing() == SceneType::Home; });
    RunFor(game, 2);
}

/// What a screen that only moves of itself costs, as a share of one core, over two stretches one after the other:
/// each `Figures` of such a screen, made ready by `reach`.
void MeasureMotion(benchmark::State& state, const char* benchmark, const std::function<void(WindowedGame&)>& reach) {
    const auto run = [screen = ScreenOf(state), reach] {
        const NewGame player(screen);
        WindowedGame game(player.options, StartGame);
        reach(game);
        const Figures first = ShareOfACore(game, kAmbientSeconds), later = ShareOfACore(game, kAmbientSeconds);
        return Figures{first.a, first.b, later.a, later.b};
    };
    for (auto _ : state) ReportMotion(state, InChild(Instance(benchmark, state), run, KindOf(state)));
}

/// Home, with its waterfall, clouds and birds, once the day's gift is taken.
void Home(benchmark::State& state) {
    MeasureMotion(state, __func__, [](WindowedGame& game) { ReachHomeInWindow(game, true); });
}
BENCHMARK(Home)->Apply(InBothWindows)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Home under the day's gift, its glow turning.
void HomeUnderTheDailyGift(benchmark::State& state) {
    MeasureMotion(state, __func__, [](WindowedGame& game) {
        ReachHomeInWindow(game, false);
        if (UIViewController::Instance()->PresendingViews().empty()) throw std::runtime_error("no gift on show");
    });
}
BENCHMARK(HomeUnderTheDailyGift)->Apply(InBothWindows)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The first level, its tutorial's hand showing the first word over and over.
void FirstTutorial(benchmark::State& state) {
    MeasureMotion(state, __func__, [](WindowedGame& game) {
        ReachHomeInWindow(game, true);
        JumpToLevel(Mode::Normal, 1);
        prefs().DeleteKey(GuideViewController::FirstPlayLevel1());
        ApplicationSceneManager::Instance()->SwitchTo(SceneType::GamePlay);
        RunUntil(game, [] { return GuideViewController::Instance() && GuideViewController::Instance()->GuideView(); });
        RunFor(game, 2);
    });
}
BENCHMARK(FirstTutorial)->Apply(InBothWindows)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A window with the same renderer that drew nothing once, and then only waits for events at the game's pace: the
/// least that any screen can cost.
void BareWindowAtRest(benchmark::State& state) {
    const auto run = [screen = ScreenOf(state)] {
        Window window(screen);
        window.renderer().Present(DrawList{});
        const auto start = Stopwatch::now();
        const double spent = ProcessorSeconds();
        while (Since(start) < kAmbientSeconds) {
            const auto turn = Stopwatch::now();
            while (window.NextEvent()) {
            }
            std::this_thread::sleep_until(turn + std::chrono::microseconds(16'400));
        }
        return Figures{(ProcessorSeconds() - spent) / Since(start)};
    };
    for (auto _ : state) Report(state, "percent", InChild(Instance(__func__, state), run, KindOf(state)).a * 100);
}
BENCHMARK(BareWindowAtRest)->Apply(InBothWindows)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The bytes that the program has allocated and not freed, in megabytes: unlike the resident memory, this does not
/// count what the allocator keeps for later.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// As a player does who is asked, now and then, to rate the game.
void CloseDialogs(Driver& game) {
    constexpr int kMostTries = 5;
    for (int tries = 0; tries < kMostTries && !game.TakeLook().popups.empty(); ++tries) {
        game.Back();
        game.Wait(1);
    }
}

/// Plays levels in a row under the driver and compares the memory at the end with that after the first few. The driver
/// draws no frame, and its pictures are taken by capture, whose textures age by captures rather than by frames, so
/// this is the memory of the game without its window's.
void MemoryOverManyLevels(benchmark::State& state) {
    const auto run = [] {
        const TempFolder folder;
        Session session(folder.Path());
        Driver& game = session.game();
        constexpr int kFirst = 30;
        OpenLevel(game, Mode::Normal, kFirst);
        Figures early;
        for (int level = 0; level < kWarmUpLevels + kLevelsPlayed; ++level) {
            if (level == kWarmUpLevels) {
                // The meanings are read on a thread of their own from the start, which a loaded machine can keep
                // busy past the warm-up: the first reading waits for them rather than catch them being read.
                WordDictionary::Instance()->AllWordDictionary();
                early = {ResidentMegabytes(), HeapMegabytes()};
            }
            try {
                CloseDialogs(game);
                WinLevel(game);
                Continue(game);
            } catch (const std::runtime_error& failure) {
                const Look look = game.TakeLook();
                throw std::runtime_error(Format("level {0}: {1}; popups {2}, guide {3}", look.level, failure.what(),
                                                Join(look.popups, " "), look.guide.value_or("none")));
            }
            if (game.TakeLook().scene != "GamePlay") {
                ApplicationSceneManager::Instance()->SwitchTo(SceneType::GamePlay);
                WaitForScene(game, "GamePlay");
            }
            // What the driver keeps for its caller: the log, the sounds, the analytics and what went outside.
            game.TakeEvents();
        }
        if (game.TakeLook().level != kFirst + kWarmUpLevels + kLevelsPlayed) throw std::runtime_error("levels missed");
        return Figures{ResidentMegabytes() - early.a, HeapMegabytes() - early.b, early.a};
    };
    for (auto _ : state) {
        const Figures figures = InChild(__func__, run);
        Report(state, "resident_MB", figures.c);
        Report(state, "resident_growth_MB", figures.a);
        Report(state, "heap_growth_MB", figures.b);
    }
}
BENCHMARK(MemoryOverManyLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexmoor

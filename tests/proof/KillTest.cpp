#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>

#include "platform/Platform.h"
#include "platform/desktop/store/SqlitePreferences.h"
#include "platform/headless/SimulatedClock.h"
#include "proof/Scale.h"
#include "support/JourneyModes.h"
#include "support/TempFolder.h"

// The game is killed at random moments while a level is played. Play is the same in every run, so a run that is not
// killed tells what the store holds after each frame; the store of a killed run must then open, and hold what the last
// finished frame saved, or what the frame under way would have saved. Anything else is a word, coin or level lost or
// counted twice.

namespace lexmoor {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// Of the mode's shipped levels.
constexpr int kLevel = 5;
constexpr char kTroubleMark = '!';

std::string Describe(const Preferences::Values& values) {
    std::string all;
    for (const auto& [key, value] : values) {
        all += key;
        all += '=';
        std::visit(
            [&](const auto& held) {
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                    all += held;
                } else {
                    char digits[32];
                    all.append(digits, std::to_chars(digits, digits + sizeof digits, held).ptr);
                }
            },
            value);
        all += '\n';
    }
    return all;
}

std::string Fingerprint(const Preferences::Values& values) {
    return std::to_string(std::hash<std::string>{}(Describe(values)));
}

void Say(int out, std::string line) {
    line += '\n';
    for (size_t written = 0; written < line.size();) {
        const ssize_t count = write(out, line.data() + written, line.size() - written);
        if (count <= 0) _exit(3);
        written += static_cast<size_t>(count);
    }
}

Options StartOptions(const std::string& folder) {
    Options options;
    options.dataFolder = folder;
    options.now = ParseLocalTime("2026-03-14T09:00:00");
    return options;
}

/// A game that reports errors as trouble. It is never destroyed: the process ends as a kill would end it.
Driver& StartGame(const std::string& folder, int out) {
    return *new Driver(StartOptions(folder), [out](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && !IsWordLeftOut(line)) Say(out, kTroubleMark + std::string(line));
    });
}

/// In a child: a new player wins a level of that mode, and the store's fingerprint is told after every frame.
[[noreturn]] void PlayLevel(const std::string& folder, Mode mode, int out) {
    try {
        Driver& game = StartGame(folder, out);
        game.AfterEachFrame([out] { Say(out, Fingerprint(prefs().All())); });
        ReachHome(game);
        const PlayableMode& playable = PlayableModeOf(mode);
        playable.open(game, playable.levels().at(kLevel - 1));
        WinLevel(game, playable.find);
        playable.leave(game);
    } catch (const std::exception& error) {
        Say(out, kTroubleMark + std::string(error.what()));
        _exit(1);
    }
    _exit(0);
}

/// In a child: the store as the game opens it, then the home screen of a game started on it.
[[noreturn]] void OpenAgain(const std::string& folder, int out) {
    try {
        Say(out, Fingerprint(SqlitePreferences(folder).All()));
        ReachHome(StartGame(folder, out));
    } catch (const std::exception& error) {
        Say(out, kTroubleMark + std::string(error.what()));
        _exit(1);
    }
    _exit(0);
}

struct Heard {
    std::vector<std::string> lines;
    std::vector<std::string> trouble;
    int status = 0;
    double seconds = 0;
    /// Until the first line: the start, in which the store is first made.
    double startSeconds = 0;
};

/// Runs `body` in a child, and kills it once `killAfter` seconds have passed.
Heard InChild(const std::function<void(int)>& body, std::optional<double> killAfter = {}) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        body(ends[1]);
        _exit(0);
    }
    close(ends[1]);

    Heard heard;
    std::string pending;
    bool killed = false;
    for (;;) {
        int wait = -1;
        if (killAfter && !killed) {
            const double left = *killAfter - std::chrono::duration<double>(Clock::now() - start).count();
            if (left <= 0) {
                kill(child, SIGKILL);
                killed = true;
            } else {
                wait = static_cast<int>(left * 1000) + 1;
            }
        }
        pollfd watch{.fd = ends[0], .events = POLLIN, .revents = 0};
        if (poll(&watch, 1, wait) == 0) continue;
        char block[4096];
        const ssize_t count = read(ends[0], block, sizeof block);
        if (count <= 0) break;
        pending.append(block, static_cast<size_t>(count));
        for (size_t end; (end = pending.find('\n')) != pending.npos; pending.erase(0, end + 1)) {
            std::string line = pending.substr(0, end);
            if (heard.lines.empty()) heard.startSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            (line.starts_with(kTroubleMark) ? heard.trouble : heard.lines).push_back(std::move(line));
        }
    }
    close(ends[0]);
    waitpid(child, &heard.status, 0);
    heard.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return heard;
}

const Heard& Unkilled(Mode mode) {
    static std::map<Mode, Heard> runs;
    if (!runs.contains(mode)) {
        const TempFolder folder;
        runs[mode] = InChild([&](int out) { PlayLevel(folder.Path(), mode, out); });
    }
    return runs[mode];
}

TEST(Kills, NoFinishedFrameIsLostOrCountedTwice) {
    const int kills = ProofScale("LEXMOOR_KILLS", static_cast<int>(PlayableModes().size()));
    const uint64_t seed = ProofSeed();
    std::mt19937_64 random(seed);
    const std::string empty = Fingerprint({});

    for (int kill = 0; kill < kills; ++kill) {
        const Mode mode = PlayableModes()[static_cast<size_t>(kill) % PlayableModes().size()].mode;
        const Heard& whole = Unkilled(mode);
        ASSERT_TRUE(whole.trouble.empty() && whole.status == 0)
            << ModeName(mode) << ": " << testing::PrintToString(whole.trouble);
        ASSERT_FALSE(whole.lines.empty());

        // One kill in eight falls in the start, while a new player's store is being made.
        const double until = kill % 8 == 7 ? whole.startSeconds : whole.seconds * 1.1;
        const double moment = std::uniform_real_distribution<double>(0, until)(random);
        SCOPED_TRACE(
            Format("seed {0}, kill {1}: {2} level {3} killed after {4} s", seed, kill, ModeName(mode), kLevel, moment));
        const TempFolder folder;
        const Heard killed = InChild([&](int out) { PlayLevel(folder.Path(), mode, out); }, moment);
        ASSERT_TRUE(killed.trouble.empty()) << testing::PrintToString(killed.trouble);
        const size_t frames = killed.lines.size();
        ASSERT_LE(frames, whole.lines.size());
        ASSERT_TRUE(std::equal(killed.lines.begin(), killed.lines.end(), whole.lines.begin()))
            << "play is not repeatable";

        const Heard opened = InChild([&](int out) { OpenAgain(folder.Path(), out); });
        ASSERT_EQ(opened.status, 0) << testing::PrintToString(opened.trouble);
        ASSERT_TRUE(opened.trouble.empty()) << testing::PrintToString(opened.trouble);
        ASSERT_FALSE(opened.lines.empty());
        const std::string& stored = opened.lines.front();
        const std::string& finished = frames == 0 ? empty : whole.lines[frames - 1];
        const bool underWay = frames < whole.lines.size() && stored == whole.lines[frames];
        EXPECT_TRUE(stored == finished || underWay) << "after " << frames << " of " << whole.lines.size() << " frames";
        std::cout << Format("{0}: killed after {1} of {2} frames\n", ModeName(mode), frames, whole.lines.size());
    }
}

}  // namespace
}  // namespace lexmoor

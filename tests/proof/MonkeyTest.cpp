#include <gtest/gtest.h>

#include <random>

#include "data/GameData.h"
#include "proof/Scale.h"
#include "support/Journey.h"
#include "support/JourneyModes.h"

// Random taps, drags, back keys, pauses and restarts, one frame each, as no player could. The balance never goes
// below zero, no mode's unlocked level falls, and wherever it ends a player can still open a level and win it.

namespace lexmoor {
namespace {

constexpr Vec2 kScreen{540, 960};

class Monkey : public Journey, public testing::WithParamInterface<std::string> {
protected:
    Monkey() : random_(ProofSeed()) {
        options.seed = ProofSeed();
        options.settings.ads = GetParam();
        // Every other seed is a player far enough on for every entrance to be open.
        if (ProofSeed() % 2 == 0) {
            for (const char* key : {"current_unlock_level", "en_Hide_current_unlock_level",
                                    "en_Connect_current_unlock_level", "en_Cross_current_unlock_level"})
                options.prefs[key] = 60;
        }
    }

    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    Vec2 AnyPixel() { return {Between(0, kScreen.x), Between(0, kScreen.y)}; }

    /// Somewhere a finger may go next: often a letter, sometimes anywhere.
    Vec2 Somewhere(const Look& look) {
        if (!look.cells.empty() && Below(4) != 0) return look.cells[Below(static_cast<int>(look.cells.size()))].centre;
        return AnyPixel();
    }

    /// One input, and the frames that it takes. Tells what it did.
    std::string Act() {
        const Look look = game().TakeLook();
        if (look.quit) {
            Restart(std::chrono::seconds(Below(3 * 24 * 3600)));
            return "start again after quitting";
        }
        const int roll = Below(100);
        if (roll < 30 && !look.buttons.empty()) {
            const Look::Button& button = look.buttons[Below(static_cast<int>(look.buttons.size()))];
            game().TapAt(button.bounds.Centre());
            return "tap " + button.action;
        }
        if (roll < 50) {
            game().TapAt(AnyPixel());
            return "tap";
        }
        if (roll < 75) {
            std::vector<Vec2> points{Somewhere(look)};
            for (int more = 1 + Below(6); more > 0; --more) points.push_back(Somewhere(look));
            game().Swipe(points);
            return "drag";
        }
        if (roll < 83) {
            game().Back();
            return "back";
        }
        if (roll < 87) {
            game().Pause();
            if (Below(2) == 0) game().SkipTime(std::chrono::seconds(Below(2 * 24 * 3600)));
            game().Resume();
            return "pause";
        }
        if (roll < 89) {
            game().Down(Somewhere(look));
            game().Pause();
            game().Resume();
            game().Up(Somewhere(look));
            return "pause mid-drag";
        }
        if (roll < 99) {
            game().Wait(Between(0, 1.5f));
            return "wait";
        }
        Restart(std::chrono::seconds(Below(2 * 24 * 3600)));
        return "restart";
    }

    /// Waits for that button, closing the ads that come first as a player would.
    void WaitPastAds(std::string_view action, std::optional<int> arg = {}) {
        for (int ad = 0; ad < 5; ++ad) {
            game().WaitUntil(
                [&](const Look& look) { return look.FindButton(action, arg) || look.FindButton(kCloseAd); });
            if (!game().TakeLook().FindButton(kCloseAd)) break;
            TapWhenReady(game(), kCloseAd);
        }
        WaitForButton(game(), action, arg);
    }

    static constexpr std::string_view kCloseAd = "AdOverlay.Close";
    std::mt19937_64 random_;
};

TEST_P(Monkey, LeavesAPlayableGame) {
    const int inputs = ProofScale("LEXMOOR_MONKEY_INPUTS", 1500);
    // Progress is kept for each language apart, so a change of language starts another count.
    std::map<std::pair<std::string, Mode>, int> unlocked;
    std::string last;
    std::map<std::string, int> scenes;
    for (int input = 0; input < inputs; ++input) {
        last = Act();
        const Look look = game().TakeLook();
        ++scenes[look.scene];
        if (look.scene == "Loading") continue;
        SCOPED_TRACE(Format("seed {0}, input {1}: {2}, on {3}", ProofSeed(), input, last, look.scene));
        ASSERT_GE(look.coins, 0);
        for (const Mode mode : kAllModes) {
            const int level = GameData::UnlockLevelMode(mode);
            int& before = unlocked[{look.language, mode}];
            ASSERT_GE(level, before) << ModeName(mode) << " in " << look.language;
            before = level;
        }
    }

    // Quitting and coming back is always open to a player.
    SCOPED_TRACE(Format("seed {0}, after {1} inputs", ProofSeed(), inputs));
    try {
        ReachHome(Restart(std::chrono::hours(1)));
        WaitPastAds("HomeViewManager.Play", static_cast<int>(Mode::Normal));
        game().Tap("HomeViewManager.Play", static_cast<int>(Mode::Normal));
        WaitPastAds(toolbar::kShuffle);
        WaitForBoard(game());
        WinLevel(game(), PlayableModeOf(GameData::CurrentMode()).find);
    } catch (const std::exception& error) {
        const Look look = game().TakeLook();
        std::string seen;
        for (const std::string& popup : look.popups) seen += " popup " + popup;
        for (const Look::Button& button : look.buttons) seen += " button " + button.action;
        game().Shot(Format("/tmp/monkey-{0}-{1}.png", ProofSeed(), GetParam()));
        FAIL() << error.what() << " with" << seen;
    }
    std::cout << Format("{0} inputs, ads {1}: the last was \"{2}\"; level {3} of {4} won after them\n", inputs,
                        GetParam(), last, game().TakeLook().level, ModeName(GameData::CurrentMode()));
    for (const auto& [scene, count] : scenes) std::cout << Format("  {0}: {1}\n", scene, count);
}

INSTANTIATE_TEST_SUITE_P(Proof, Monkey, testing::Values("none", "placeholder"));

}  // namespace
}  // namespace lexmoor

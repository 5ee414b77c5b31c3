#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "data/GameData.h"
#include "data/LanguageService.h"
#include "proof/Scale.h"
#include "shell/ApplicationSceneManager.h"
#include "support/Journey.h"
#include "support/JourneyModes.h"

// Random taps, drags, back keys, pauses and restarts, one frame each, as no player could. The balance never goes
// below zero, no mode's unlocked level falls, and wherever it ends a player can still open a level and win it. Every
// mode gets its turn: one that the taps have not reached by then is entered from the home screen, as its entrance
// would, and played on from there.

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

    /// Until `condition` holds, closing the ads that come first as a player would. False when it still does not.
    bool Await(const std::function<bool(const Look&)>& condition, double seconds = 30) {
        for (int ad = 0; ad < kMostAds; ++ad) {
            game().WaitUntil([&](const Look& look) { return condition(look) || look.FindButton(kCloseAd); }, seconds);
            if (!game().TakeLook().FindButton(kCloseAd)) break;
            TapWhenReady(game(), kCloseAd);
        }
        return condition(game().TakeLook());
    }

    /// Waits for that button, closing the ads that come first.
    void WaitPastAds(std::string_view action, std::optional<int> arg = {}) {
        Await([&](const Look& look) { return look.FindButton(action, arg) != nullptr; });
        WaitForButton(game(), action, arg);
    }

    /// A Twist board that has no room for a word of its level leaves the word out, and says so; that is no fault.
    void ExcuseWordsLeftOut() {
        for (; errorsSeen_ < LoggedErrors().size(); ++errorsSeen_) {
            if (IsWordLeftOut(LoggedErrors()[errorsSeen_])) ExpectError(LoggedErrors()[errorsSeen_]);
        }
    }

    enum class Way { Entrance, LevelList };

    /// From wherever the monkey left the game: through the home screen's entrance, or, where that leads elsewhere (a
    /// new player's classic board is Hide, a won Daily opens the calendar), as the level list would. Nothing when the
    /// game would not go there now.
    std::optional<Way> Enter(Mode mode) {
        const auto arrived = [mode](const Look& look) { return PlayedIn(look) == mode; };
        try {
            if (game().TakeLook().quit) Restart();
            Await([](const Look& look) { return look.scene != "Loading"; });
            // A switch is refused while a word flies or another switch is under way.
            const auto home = [](const Look& look) { return look.scene == "Home"; };
            for (int attempt = 0; attempt < kHomeAttempts && !home(game().TakeLook()); ++attempt) {
                ApplicationSceneManager::Instance()->SwitchTo(SceneType::Home);
                Await(home, kHomeSeconds);
            }
            if (!home(game().TakeLook())) {
                const ApplicationSceneManager& scenes = *ApplicationSceneManager::Instance();
                whyNotEntered_[mode] = Format("home refused from {0}, a word flying {1}, a switch under way {2}",
                                              game().TakeLook().scene, scenes.isWordFlying(), scenes.isChangingScene());
                return std::nullopt;
            }
            WaitForScene(game(), "Home");
            const PlayableMode& playable = PlayableModeOf(mode);
            // Not every language has levels of every mode; English has them all.
            if (playable.levels().empty()) LanguageService::SetCurrentLanguage(LanguageType::EN);
            const std::vector<int> levels = playable.levels();
            for (int attempt = 0; attempt < kEntranceAttempts && game().TakeLook().scene == "Home"; ++attempt) {
                game().Play(ModeName(mode));
                if (Await(arrived, kEnterSeconds)) return Way::Entrance;
            }
            const auto unlocked = std::ranges::lower_bound(levels, GameData::UnlockLevelMode(mode));
            try {
                playable.open(game(), unlocked == levels.end() ? levels.back() : *unlocked);
            } catch (const std::exception&) {
                // An ad that came on the way holds the game until it is closed.
                if (!Await(arrived, kEnterSeconds)) throw;
            }
            if (arrived(game().TakeLook())) return Way::LevelList;
            whyNotEntered_[mode] = "it led to " + game().TakeLook().scene;
        } catch (const std::exception& error) {
            whyNotEntered_[mode] = error.what();
        }
        return std::nullopt;
    }

    /// The mode whose level is on show.
    static std::optional<Mode> PlayedIn(const Look& look) {
        const std::optional<Mode> mode = ModeNamed(look.mode);
        if (!mode || look.scene != SceneTypeName(PlaySceneOf(*mode))) return std::nullopt;
        return mode;
    }

    static constexpr std::string_view kCloseAd = "AdOverlay.Close";
    static constexpr double kEnterSeconds = 1;
    static constexpr int kEntranceAttempts = 3;
    static constexpr size_t kSpareTurns = 3;
    static constexpr int kMostAds = 5;
    static constexpr int kHomeAttempts = 10;
    static constexpr double kHomeSeconds = 2;
    std::mt19937_64 random_;
    std::map<Mode, std::string> whyNotEntered_;
    size_t errorsSeen_ = 0;
};

TEST_P(Monkey, LeavesAPlayableGame) {
    const int inputs = ProofScale("LEXMOOR_MONKEY_INPUTS", 1500);
    // Progress is kept for each language apart, so a change of language starts another count.
    std::map<std::pair<std::string, Mode>, int> unlocked;
    std::string last;
    std::map<std::string, int> scenes;
    // The inputs made on each mode's levels, and the modes that had to be entered.
    std::map<Mode, int> played;
    std::map<Mode, Way> entered;
    // Each mode's turn begins a share of the inputs after the last, in an order that differs from seed to seed. A mode
    // that could not be entered, or was left before an input, comes again at the end, and the shares leave room for it.
    std::vector<Mode> turns(kAllModes.begin(), kAllModes.end());
    std::ranges::shuffle(turns, random_);
    const int turnLength = std::max(1, inputs / static_cast<int>(turns.size() + kSpareTurns));
    size_t turn = 0;
    std::optional<Mode> lastEntered;
    Look before = game().TakeLook();
    for (int input = 0; input < inputs; ++input) {
        while (turn < turns.size() && input >= static_cast<int>(turn) * turnLength) {
            if (lastEntered && played[*lastEntered] == 0) turns.push_back(*lastEntered);
            const Mode mode = turns[turn++];
            lastEntered.reset();
            if (played[mode] > 0) continue;
            lastEntered = mode;
            if (const std::optional<Way> way = Enter(mode)) entered[mode] = *way;
            ExcuseWordsLeftOut();
            before = game().TakeLook();
        }
        if (const std::optional<Mode> mode = PlayedIn(before)) ++played[*mode];
        last = Act();
        ExcuseWordsLeftOut();
        const Look look = game().TakeLook();
        before = look;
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
    std::cout << Format("seed {0}, {1} inputs, ads {2}: the last was \"{3}\"; level {4} of {5} won after them\n",
                        ProofSeed(), inputs, GetParam(), last, game().TakeLook().level,
                        ModeName(GameData::CurrentMode()));
    for (const auto& [scene, count] : scenes) std::cout << Format("  {0}: {1}\n", scene, count);
    std::vector<std::string> modes;
    for (const Mode mode : kAllModes) {
        const auto way = entered.find(mode);
        const char* how = way == entered.end()           ? ""
                          : way->second == Way::Entrance ? " (entered)"
                                                         : " (entered by its levels)";
        modes.push_back(Format("{0} {1}{2}", ModeName(mode), played[mode], how));
    }
    std::cout << Format("  inputs by mode: {0}\n", Join(modes, ", "));
    for (const Mode mode : kAllModes)
        EXPECT_GT(played[mode], 0) << ModeName(mode) << " was never played: " << whyNotEntered_[mode];
}

INSTANTIATE_TEST_SUITE_P(Proof, Monkey, testing::Values("none", "placeholder"));

}  // namespace
}  // namespace lexmoor

/*
 * Drives the running game into chosen moments of play and photographs them, in the Normal and Hide
 * modes. The two Add functions wrap a name and a script into a Page, and the constants below them
 * call those functions while the program's globals are initialised. A script fills in
 * shoot.options before it first asks for shoot.game(), then opens a level, plays through the
 * Driver and ends each moment with a Shot.
 */
#include "gallery/Gallery.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

constexpr Vec2 kUsual{540, 960};
constexpr Vec2 kTall{540, 1170};
constexpr Vec2 kWide{768, 1024};

/// Two words found, one hinted, some letters fanned away, and the finger on its way along another.
void AddMidSwipePage(const std::string& name, Mode mode, int level, Vec2 size) {
    Page("play/" + name, [=](Shoot& shoot) {
        shoot.options.size = size;
        Driver& game = shoot.game();
        OpenLevel(game, mode, level);
        // Taken once, before any find, so that words[0], words[1] and words.back() go on meaning
        // the same words while the board changes.
        const std::vector<Text> words = game.TakeLook().targets;
        SwipeWord(game, words[0]);
        // With five words this finds two and still leaves the last one for the finger; a shorter
        // list keeps more of its words on the board.
        if (words.size() > 4) SwipeWord(game, words[1]);
        if (const auto bonus = FindBonusWord(game.TakeLook()); !bonus.empty()) game.Swipe(bonus);
        game.Tap(toolbar::kHint);
        game.Tap(toolbar::kFan);
        game.Wait(4);

        // Worked out from a fresh look, after the hint, the fan and the wait. The finger goes down
        // and moves but is never lifted, so the shot shows the swipe still open.
        const std::vector<Vec2> swipe = StraightSwipeFor(game.TakeLook(), words.back());
        game.Down(swipe.front());
        game.Move(swipe.back());
        game.Wait(0.3);
        shoot.Shot();
    });
}

const bool kMidSwipe = [] {
    AddMidSwipePage("normal", Mode::Normal, 27, kUsual);
    AddMidSwipePage("normal-tall", Mode::Normal, 120, kTall);
    AddMidSwipePage("normal-wide", Mode::Normal, 120, kWide);
    AddMidSwipePage("hide", Mode::Hide, 60, kUsual);
    AddMidSwipePage("hide-wide", Mode::Hide, 12, kWide);
    AddMidSwipePage("board-smallest", Mode::Normal, 1, kUsual);
    AddMidSwipePage("board-largest", Mode::Hide, 1500, kUsual);
    return true;
}();

void AddRestingPage(const std::string& name, int level, const std::function<void(Options&)>& configure) {
    Page("play/" + name, [=](Shoot& shoot) {
        configure(shoot.options);
        OpenLevel(shoot.game(), Mode::Normal, level);
        SwipeWord(shoot.game(), shoot.game().TakeLook().targets.back());
        shoot.game().Wait(3);
        shoot.Shot();
    });
}

const bool kVariants = [] {
    AddRestingPage("arabic-masked", 19, [](Options& options) { options.systemLanguage = "ar"; });
    AddRestingPage("german", 900, [](Options& options) { options.systemLanguage = "de"; });
    AddRestingPage("banner", 60, [](Options& options) { options.settings.ads = "placeholder"; });
    AddRestingPage("theme-0", 300, [](Options& options) { options.prefs["Theme_Key"] = 0; });
    return true;
}();

const Page kEffects("play-effects/hide", [](Shoot& shoot) {
    Driver& game = shoot.game();
    OpenLevel(game, Mode::Hide, 30);
    // Each wait counts from the step before it, so the waits add up: after the first swipe the
    // shots come at 0.35, 1.2 and 2.1 seconds.
    const auto shotAfter = [&](double seconds, const std::string& detail) {
        game.Wait(seconds);
        shoot.Shot(detail);
    };
    game.Tap(toolbar::kHint);
    shotAfter(0.2, "1-hint");
    game.Tap(toolbar::kFan);
    shotAfter(0.9, "2-fan");
    game.Wait(3);
    game.Tap(toolbar::kShuffle);
    shotAfter(0.4, "3-shuffle");
    game.Wait(1);

    const std::vector<Text> words = game.TakeLook().targets;
    SwipeWord(game, words[0]);
    shotAfter(0.35, "4-flight");
    shotAfter(0.85, "5-uncovering");
    shotAfter(0.9, "6-coins");
    SwipeWord(game, words[1]);
    SwipeWord(game, words[2]);
    shotAfter(0.7, "7-praise");
    WinLevel(game);
    shotAfter(0.4, "8-leaving");
    shotAfter(3, "9-complete");
});

}  // namespace
}  // namespace lexmoor

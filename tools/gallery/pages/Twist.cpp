/*
 * Photographs the Twist mode, where a word is swiped along a path of several points instead of one
 * straight line. Scripts for a swipe in progress, for a board at rest and for a won level are
 * handed to Page while the globals are initialised. They set the options first, open a level, find
 * words with SwipeSnake and shoot.
 */
#include "gallery/Gallery.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

/// A word found, one hinted, some letters fanned away, and the finger on its way along another word's path.
void AddMidLevelPage(const std::string& name, int level, Vec2 size, bool turned = false) {
    Page("twist/" + name, [=](Shoot& shoot) {
        shoot.options.size = size;
        Driver& game = shoot.game();
        OpenLevel(game, Mode::Twist, level);
        const std::vector<Text> words = game.TakeLook().targets;
        SwipeSnake(game, words[0]);
        if (words.size() > 4) SwipeSnake(game, words[1]);
        game.Tap(toolbar::kHint);
        game.Tap(toolbar::kFan);
        game.Wait(4);
        // The shuffle waits until the fan's four seconds are over, and gets two seconds of its own
        // before the path is read.
        if (turned) game.Tap(toolbar::kShuffle);
        game.Wait(2);

        // Read only now, since a path taken before the shuffle could lead over the wrong places.
        const std::vector<Vec2> swipe = SnakeSwipeFor(game.TakeLook(), words.back());
        game.Down(swipe.front());
        // Passes through the inner points one by one, so that the finger follows the bends. With
        // five points it visits those at 1, 2 and 3 and leaves the last to the next line.
        for (size_t i = 1; i + 1 < swipe.size(); ++i) game.Move(swipe[i]);
        // Stops 60 percent of the way along the last stretch: from x = 100 to x = 200 the finger
        // rests at 160. The path needs at least two points for this.
        game.Move(Lerp(swipe.end()[-2], swipe.back(), 0.6f));
        game.Wait(0.3);
        shoot.Shot();
    });
}

const bool kTwist = [] {
    AddMidLevelPage("mid-level", 12, {540, 960});
    AddMidLevelPage("mid-level-tall", 120, {540, 1170});
    AddMidLevelPage("mid-level-wide", 120, {768, 1024});
    AddMidLevelPage("largest", 2000, {540, 960});
    AddMidLevelPage("turned", 40, {540, 960}, true);
    return true;
}();

/// A word found, at rest, in another setting.
void AddRestingPage(const std::string& name, int level, const std::function<void(Options&)>& configure) {
    Page("twist/" + name, [=](Shoot& shoot) {
        configure(shoot.options);
        OpenLevel(shoot.game(), Mode::Twist, level);
        SwipeSnake(shoot.game(), shoot.game().TakeLook().targets.back());
        shoot.game().Wait(3);
        shoot.Shot();
    });
}

const bool kVariants = [] {
    AddRestingPage("arabic", 19, [](Options& options) { options.systemLanguage = "ar"; });
    AddRestingPage("german", 900, [](Options& options) { options.systemLanguage = "de"; });
    AddRestingPage("banner", 60, [](Options& options) { options.settings.ads = "placeholder"; });
    AddRestingPage("theme-0", 300, [](Options& options) { options.prefs["Theme_Key"] = 0; });
    return true;
}();

/// The last word found: the marks take off, and fly to the sun of the level-complete screen.
const Page kWin("twist-effects/win", [](Shoot& shoot) {
    Driver& game = shoot.game();
    OpenLevel(game, Mode::Twist, 30);
    const std::vector<Text> words = game.TakeLook().targets;
    // Finds all words but the last, with time for each to settle. The last is swiped on its own so
    // that the first shot can come 0.4 seconds after it.
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        SwipeSnake(game, words[i]);
        game.Wait(1.5);
    }
    SwipeSnake(game, words.back());
    game.Wait(0.4);
    shoot.Shot("1-found");
    WaitForScene(game, "GameComplete");
    game.Wait(0.3);
    shoot.Shot("2-flight");
});

}  // namespace
}  // namespace lexmoor

/*
 * Photographs the wheel modes, Connect and Cross, over dark and light backgrounds. AddPages
 * multiplies one level into pages for every shape, tone and theme, and each page's script calls
 * OpenWithTone to choose the scenery and ShootMidSwipe to play and shoot. The last page follows
 * the effects of one Connect level from shuffle to completion.
 */
#include "data/ColorConfig.h"
#include "data/GameInfoHolder.h"
#include "gallery/Gallery.h"
#include "shell/ApplicationSceneManager.h"
#include "support/JourneyPlay.h"
#include "support/JourneyWheel.h"

namespace lexmoor {
namespace {

constexpr int kDark = 0;
constexpr int kLight = 1;

/// Opens a level in a series whose background has that tone, whichever series it belongs to.
void OpenWithTone(Driver& game, Mode mode, int level, int tone) {
    // Walks up the levels from the first until the current series has the wanted tone. The test
    // for order 1 lets the first jump happen before the series is looked at. The mode must have a
    // series of that tone, for nothing else ends the loop.
    ReachHome(game);
    GameInfoHolder& position = *GameInfoHolder::Instance();
    for (int order = 1; order == 1 || ColorConfig::getSceneColor(position.currentSeries->bgimg) != tone; ++order) {
        JumpToLevel(mode, order);
    }
    // The second jump moves the position to the level's own series, so the chosen one is kept here
    // and put back afterwards. The scene is opened last, when level and background are both in
    // place.
    const SeriesRef series = position.currentSeries;
    JumpToLevel(mode, level);
    position.currentSeries = series;
    ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(mode));
    game.Wait(1.5);
}

/// A word found, a letter hinted, and the finger on its way to the end of another word.
void ShootMidSwipe(Shoot& shoot) {
    Driver& game = shoot.game();
    const std::vector<Text> words = game.TakeLook().targets;
    FindOnWheel(game, words.front());
    game.Tap(toolbar::kHint);
    game.Wait(2);

    std::vector<Vec2> swipe = WheelSwipeFor(game.TakeLook(), words.back());
    // Draws the end of the path back to 55 percent of its last stretch, so from x = 100 to x = 200
    // it ends at 155. The path needs at least two points, and the finger is left down for the
    // shot.
    swipe.back() = Lerp(swipe.end()[-2], swipe.back(), 0.55f);
    game.Down(swipe.front());
    for (const Vec2 point : swipe) game.Move(point);
    game.Wait(0.3);
    shoot.Shot();
}

// One call makes twelve pages: three shapes, two tones and two themes. A name reads like
// "connect/smallest-tall-dark-theme-0", and theme 1 adds no suffix.
void AddPages(const std::string& name, Mode mode, int level) {
    const std::map<std::string, Vec2> shapes{{"usual", {540, 960}}, {"tall", {540, 1170}}, {"wide", {768, 1024}}};
    for (const auto& [shape, size] : shapes) {
        for (const int tone : {kDark, kLight}) {
            for (const int theme : {1, 0}) {
                const auto script = [=, size = size](Shoot& shoot) {
                    shoot.options.size = size;
                    shoot.options.prefs["Theme_Key"] = theme;
                    OpenWithTone(shoot.game(), mode, level, tone);
                    ShootMidSwipe(shoot);
                };
                Page(Format("{0}-{1}-{2}{3}", name, shape, tone == kLight ? "light" : "dark",
                            theme == 0 ? "-theme-0" : ""),
                     script);
            }
        }
    }
}

const bool kWheels = [] {
    AddPages("connect/smallest", Mode::Connect, 1);
    AddPages("connect/largest", Mode::Connect, 510);
    AddPages("cross/smallest", Mode::Cross, 1);
    AddPages("cross/largest", Mode::Cross, 502);
    return true;
}();

const Page kEffects("wheel-effects/connect", [](Shoot& shoot) {
    Driver& game = shoot.game();
    OpenLevel(game, Mode::Connect, 11);
    const auto shotAfter = [&](double seconds, const std::string& detail) {
        game.Wait(seconds);
        shoot.Shot(detail);
    };
    game.Tap(toolbar::kShuffle);
    shotAfter(0.12, "1-shuffle");
    game.Wait(1);
    game.Tap(toolbar::kHint);
    shotAfter(0.15, "2-hint");
    FindOnWheel(game, game.TakeLook().targets.back());
    shotAfter(0.15, "3-flight");
    shotAfter(0.4, "4-stars");
    // The finder is passed along so that the remaining words are found on the wheel too.
    WinLevel(game, FindOnWheel);
    shotAfter(0.1, "5-leaving");
    shotAfter(2.5, "6-complete");
});

}  // namespace
}  // namespace lexmoor

/*
 * Registers two pages of a crowded board. One follows a level from its found words through the fan
 * and shuffle buttons to the stages after the win; the other stops in the middle of a swipe in the
 * daily puzzle. Both first find every word but one.
 */
#include "gallery/Gallery.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

constexpr int kCrowdedLevel = 1500;

/// All but one, so that the level goes on.
void FindNearlyAll(Driver& game) {
    const std::vector<Text> words = game.TakeLook().targets;
    for (size_t i = 1; i < words.size(); ++i) SwipeWord(game, words[i]);
}

const Page kLines("board/lines", [](Shoot& shoot) {
    Driver& game = shoot.game();
    OpenLevel(game, Mode::Normal, kCrowdedLevel);
    FindNearlyAll(game);
    shoot.Shot("1-found");
    game.Wait(4);
    game.Tap(toolbar::kFan);
    game.Wait(1.3);
    shoot.Shot("2-fan");
    game.Wait(2);
    game.Tap(toolbar::kShuffle);
    game.Wait(0.4);
    shoot.Shot("3-turning");
    game.Wait(1);
    shoot.Shot("4-turned");
    WinLevel(game);
    // The waits add up, so the stages are seen about 0.35, 0.7 and 1.05 seconds after WinLevel
    // returns.
    for (const char* stage : {"5-lift-off", "6-gathering", "7-flight"}) {
        game.Wait(0.35);
        shoot.Shot(stage);
    }
});

const Page kDaily("board/daily", [](Shoot& shoot) {
    Driver& game = shoot.game();
    ReachHome(game);
    JumpToLevel(Mode::Normal, kCrowdedLevel);
    game.Play("Daily");
    game.Wait(1.5);
    FindNearlyAll(game);
    game.Wait(4);
    // FindNearlyAll skips the first target, so this is the word still to be found. The finger goes
    // to its end but isn't lifted, which keeps the swipe on the screen for the picture.
    const std::vector<Vec2> swipe = StraightSwipeFor(game.TakeLook(), game.TakeLook().targets.front());
    game.Down(swipe.front());
    game.Move(swipe.back());
    shoot.Shot();
});

}  // namespace
}  // namespace lexmoor

/*
 * Registers the pages of the link mode, in which cards are joined in pairs. The boards are shown
 * in the middle of a drag on three screen shapes, while the effect pages go step by step through a
 * shuffle, a win and the tutorial. Between steps a script waits for the cards to come to rest and
 * takes a new look, so that it works with their present places.
 */
#include "data/GameData.h"
#include "gallery/Gallery.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/ApplicationSceneManager.h"
#include "support/JourneyLink.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

// Seconds for a join, a shuffle or a new scene to come to rest.
constexpr double kSettle = 1.5;

/// A pair joined, one joined by the hint, and the finger on its way from a third card.
void ShootMidDrag(Shoot& shoot) {
    Driver& game = shoot.game();
    const std::vector<Text> words = game.TakeLook().targets;
    PairCards(game, words[0]);
    game.Wait(kSettle);
    game.Tap(toolbar::kHint);
    game.Wait(kSettle);

    // Looks again, because the places must be those after the hint. The last word's cards have to
    // be still unjoined, so the level needs enough pairs for one join and one hint before it.
    const Look look = game.TakeLook();
    const Vec2 from = CardOf(look, words.back()).centre;
    const Vec2 to = CardOf(look, CardOf(look, words.back()).partner).centre;
    game.Down(from);
    // The finger stops halfway and isn't lifted: between cards at x 100 and 300 it passes 160 and
    // rests at 200.
    game.Move(Lerp(from, to, 0.3f));
    game.Move(Lerp(from, to, 0.5f));
    game.Wait(0.2);
    shoot.Shot();
}

void AddPages(const std::string& name, int level) {
    const std::map<std::string, Vec2> shapes{{"usual", {540, 960}}, {"tall", {540, 1170}}, {"wide", {768, 1024}}};
    for (const auto& [shape, size] : shapes) {
        // The name joins both parts, as in link/four-pairs-tall. The size is copied, since the map
        // is gone when the script runs.
        Page(Format("link/{0}-{1}", name, shape), [=, size = size](Shoot& shoot) {
            shoot.options.size = size;
            OpenLevel(shoot.game(), Mode::Link, level);
            ShootMidDrag(shoot);
        });
    }
}

const bool kLink = [] {
    // The names say how many pairs a level has, so a level and its name must be changed together.
    AddPages("four-pairs", 12);
    AddPages("seven-pairs", 2397);
    return true;
}();

const Page kShuffle("link-effects/shuffle", [](Shoot& shoot) {
    Driver& game = shoot.game();
    OpenLevel(game, Mode::Link, 204);
    PairCards(game, game.TakeLook().targets[0]);
    game.Wait(kSettle);
    game.Tap(toolbar::kShuffle);
    // The shuffle is caught twice on its way, about 0.25 and 0.55 seconds after the tap, and once
    // at rest.
    game.Wait(0.25);
    shoot.Shot("1-out");
    game.Wait(0.3);
    shoot.Shot("2-back");
    game.Wait(kSettle);
    shoot.Shot("3-settled");
    // Given PairCards, as cards are joined here and not swiped like words in a grid.
    WinLevel(game, PairCards);
    game.Wait(2.5);
    shoot.Shot("4-complete");
});

const Page kTutorial("link-effects/tutorial", [](Shoot& shoot) {
    Driver& game = shoot.game();
    ReachHome(game);
    JumpToLevel(Mode::Link, 1);
    // Removed before the scene opens, so that the level counts as not yet played and brings up its
    // guide.
    prefs().DeleteKey(GuideViewController::FirstPlayLevel1());
    ApplicationSceneManager::Instance()->SwitchTo(SceneType::GameLink);
    game.Wait(kSettle);
    shoot.Shot("1-first-tip");
    game.TapAt(game.TakeLook().cards.front().centre);
    game.Wait(1);
    shoot.Shot("2-first-pair");
    PairCards(game, game.TakeLook().targets[0]);
    game.Wait(kSettle + 1);
    shoot.Shot("3-second-pair");
});

}  // namespace
}  // namespace lexmoor

/*
 * Registers pages of the scroll, Bible and twist modes in the middle of a level, and of a scroll
 * level that has run out of time. FindOneAndHint brings a level to the same point for all of them
 * and is given the way of swiping that suits the mode. kAdded then combines four scripts with four
 * screens, which makes 16 pages.
 */
#include "board/trays/LetterTrayScroll.h"
#include "data/GameData.h"
#include "gallery/Gallery.h"
#include "support/JourneyPlay.h"
#include "support/JourneyScroll.h"

namespace lexmoor {
namespace {

using namespace toolbar;

/// A level with one word found and one hinted.
void FindOneAndHint(Driver& game, Mode mode, int order, const WordFinder& find) {
    OpenLevel(game, mode, order);
    find(game, game.TakeLook().targets.back());
    // The found word gets time to settle before the hint is asked for.
    game.Wait(2);
    game.Tap(kHint);
    game.Wait(1.5);
}

void ScrollMidLevel(Shoot& shoot) {
    FindOneAndHint(shoot.game(), Mode::Scroll, 8, SwipeWhenInView);
    shoot.Shot("1-hinted");
    shoot.game().Wait(12);
    shoot.Shot("2-scrolling");
}

void ScrollTimeOut(Shoot& shoot) {
    shoot.options.settings.ads = "placeholder";
    FindOneAndHint(shoot.game(), Mode::Scroll, 8, SwipeWhenInView);
    // Waits the full time although some of it has passed already, so that it has surely run out
    // when the reward button is awaited.
    shoot.game().Wait(LetterTrayScroll::ScrollTime);
    WaitForButton(shoot.game(), "CompleteGameView.OnRewardBtnClick");
    shoot.Shot();
}

void BibleMidLevel(Shoot& shoot) {
    FindOneAndHint(shoot.game(), Mode::Bible, 12, SwipeWord);
    shoot.Shot();
}

void TwistMidLevel(Shoot& shoot) {
    FindOneAndHint(shoot.game(), Mode::Twist, 12, SwipeSnake);
    shoot.Shot();
}

// Nothing reads the value, hence the attribute; the pages are registered by the initialiser.
[[maybe_unused]] const bool kAdded = [] {
    const struct {
        const char* name;
        Page::Script script;
    } pages[] = {{"modes/scroll", ScrollMidLevel},
                 {"modes/scroll-time-out", ScrollTimeOut},
                 {"modes/bible", BibleMidLevel},
                 {"modes/twist", TwistMidLevel}};
    const struct {
        const char* suffix;
        int theme;
        Vec2 size;
    } screens[] = {
        {"", 0, {540, 960}}, {"-theme1", 1, {540, 960}}, {"-tall", 0, {540, 1170}}, {"-wide", 0, {768, 1024}}};
    for (const auto& page : pages) {
        for (const auto& screen : screens) {
            // Screen and script are copied, because both arrays are local and the page is shot
            // later. The names are joined without a separator, so a suffix brings its own dash:
            // modes/twist and -tall give modes/twist-tall.
            Page(page.name + std::string(screen.suffix), [=, script = page.script](Shoot& shoot) {
                shoot.options.size = screen.size;
                shoot.options.prefs[GameData::ThemeKey] = screen.theme;
                script(shoot);
            });
        }
    }
    return true;
}();

}  // namespace
}  // namespace lexmoor

/*
 * Photographs what follows a level: the result screen, the daily challenge, a lost round, and the
 * chapter menus as series and chapters end. Each function is a script that brings the game to one
 * such moment, and AddPages turns a script into four pages that differ in theme and screen size.
 * The options of the variant are set first, then the script may add its own before it starts the
 * game.
 */
#include "data/GameData.h"
#include "gallery/Gallery.h"
#include "matching/MatchedWordHandler.h"
#include "shell/ApplicationSceneManager.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

constexpr const char* kContinue = "CompleteGameView.Continue";

// The waits add up from the win: the shots come after 0.35, 0.8 and 3.9 seconds, so changing one
// wait moves all the later shots.
void NewLevel(Shoot& shoot) {
    Driver& game = shoot.game();
    OpenLevel(game, Mode::Normal, 11);
    WinLevel(game);
    game.Wait(0.35);
    shoot.Shot("0-takeoff");
    game.Wait(0.45);
    shoot.Shot("1-lines");
    game.Wait(3.1);
    shoot.Shot("2-result");
}

void DailyChallenge(Shoot& shoot) {
    Driver& game = shoot.game();
    ReachHome(game);
    JumpToLevel(Mode::Hide, 40);
    game.Play("Daily");
    WaitForScene(game, "GamePlay");
    WinLevel(game);
    WaitForButton(game, "CompleteGameView.OnDailyBtnClick");
    shoot.Shot();
}

void TimeOut(Shoot& shoot) {
    shoot.options.settings.ads = "placeholder";
    Driver& game = shoot.game();
    ReachHome(game);
    game.Wait(5);
    JumpToLevel(Mode::Scroll, 4);
    // The round is not played out here. The word list is put in place by hand and the result scene
    // opened directly, so the list has to be set before the switch.
    MatchedWordHandler::levelWord = {u"CAT"};
    ApplicationSceneManager::Instance()->SwitchToCompleteGameScene();
    WaitForButton(game, "CompleteGameView.OnReplayBtnClick");
    shoot.Shot();
}

void EndOfSeries(Shoot& shoot) {
    shoot.options.settings.ads = "placeholder";
    Driver& game = shoot.game();
    OpenLevel(game, Mode::Hide, 4);
    WinLevel(game);
    WaitForButton(game, kContinue);
    shoot.Shot("1-collect");
    game.Tap(kContinue);
    game.Wait(0.7);
    shoot.Shot("2-coins");
    // The third shot is taken as soon as the scene has changed and the fourth two seconds later,
    // so no wait belongs between this line and the next.
    WaitForScene(game, "ChapterSelect");
    shoot.Shot("3-unlocking");
    game.Wait(2);
    shoot.Shot("4-unlocked");
}

void EndOfChapter(Shoot& shoot) {
    Driver& game = shoot.game();
    GameData::RateCompleted();
    OpenLevel(game, Mode::Normal, 160);
    WinLevel(game);
    TapWhenReady(game, kContinue);
    WaitForScene(game, "ChapterSelect");
    game.Wait(0.25);
    shoot.Shot("1-finished");
    game.Wait(2);
    shoot.Shot("2-opened");
}

// The player stands at the given level, while firstOfSeries goes with the tap to tell which
// series' button is meant: the early page stands at level 71 and opens the series that starts at
// 49.
void Menus(Shoot& shoot, int level, int firstOfSeries) {
    Driver& game = shoot.game();
    ReachHome(game);
    JumpToLevel(Mode::Normal, level);
    ApplicationSceneManager::Instance()->SwitchToSelectChapterScene();
    game.Wait(1.5);
    shoot.Shot("1-chapters");
    game.Tap("WordSetBtn.GoToThisSet", firstOfSeries);
    game.Wait(2.5);
    shoot.Shot("2-levels");
}

/// In both themes, and on a tall and a wide screen.
void AddPages(const std::string& name, const Page::Script& script) {
    const struct {
        const char* name;
        int theme;
        Vec2 size;
    } variants[] = {
        {"", 1, {540, 960}}, {"-theme0", 0, {540, 960}}, {"-tall", 1, {540, 1170}}, {"-wide", 1, {768, 1024}}};
    for (const auto& variant : variants) {
        // The capture copies the variant, because the array it lies in is gone once AddPages
        // returns. Size and theme come before the script, whose first steps may already start the
        // game. The suffix completes the name, as in "complete/level-tall".
        Page(name + variant.name, [=](Shoot& shoot) {
            shoot.options.size = variant.size;
            shoot.options.prefs[GameData::ThemeKey] = variant.theme;
            script(shoot);
        });
    }
}

[[maybe_unused]] const bool kAdded = [] {
    AddPages("complete/level", NewLevel);
    AddPages("chapters/early", [](Shoot& shoot) { Menus(shoot, 71, 49); });
    AddPages("chapters/late", [](Shoot& shoot) { Menus(shoot, 362, 353); });
    AddPages("unlock/series", EndOfSeries);
    AddPages("unlock/chapter", EndOfChapter);
    AddPages("endings/daily", DailyChallenge);
    AddPages("endings/time-out", TimeOut);
    // This page and the next go to Page directly, so they get one picture in the default size and
    // theme instead of four variants.
    Page("endings/video", [](Shoot& shoot) {
        shoot.options.settings.ads = "placeholder";
        OpenLevel(shoot.game(), Mode::Hide, 18);
        WinLevel(shoot.game());
        WaitForButton(shoot.game(), kContinue);
        shoot.Shot();
    });
    Page("chapters/arabic", [](Shoot& shoot) {
        shoot.options.systemLanguage = "ar";
        Menus(shoot, 183, 177);
    });
    return true;
}();

}  // namespace
}  // namespace lexmoor

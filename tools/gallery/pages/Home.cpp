/*
 * Registers pages of the home screen in several shapes, themes and stages of progress, and pages
 * of the toolbar, the banner and the moving backgrounds. Options and preferences are set before
 * the game starts. Progress, coins and the like are changed through the game's own classes, so a
 * script first calls ReachHome or OpenLevel to have a game running.
 */
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/Strategy.h"
#include "gallery/Gallery.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/BackgroundControl.h"
#include "shell/ScreenController.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

// Level 1 is simply a new player's home screen. For a higher level the first run only stores the
// progress, and the picture is of a second run, whose home screen is built with that progress in
// place.
void ArriveHome(Shoot& shoot, int level) {
    ReachHome(shoot.game());
    if (level > 1) {
        GameData::SetNeverPlayBefore(false);
        JumpToLevel(Mode::Hide, level);
        ReachHome(shoot.Restart());
    }
    shoot.game().Wait(6);
}

// Adds three pages for one shape and theme, with names such as home/level40-theme1-tall.
void AddPages(const char* shape, Vec2 size, int theme) {
    const auto add = [=](const char* subject, Page::Script script) {
        Page(Format("home/{0}-theme{1}-{2}", subject, theme, shape), [=](Shoot& shoot) {
            shoot.options.size = size;
            shoot.options.prefs[GameData::ThemeKey] = theme;
            script(shoot);
            shoot.Shot();
        });
    };
    // Doesn't wait for the home screen, so that the game is still loading after half a second.
    add("loading", [](Shoot& shoot) { shoot.game().Wait(0.5); });
    add("new", [](Shoot& shoot) { ArriveHome(shoot, 1); });
    add("level40", [](Shoot& shoot) { ArriveHome(shoot, 40); });
}

// Three shapes in two themes, with three pages each, make 18 pages.
const bool kAdded = [] {
    for (const int theme : {0, 1}) {
        AddPages("phone", {540, 960}, theme);
        AddPages("tall", {540, 1170}, theme);
        AddPages("tablet", {768, 1024}, theme);
    }
    return true;
}();

const Page kFourEntrances("home/crowded", [](Shoot& shoot) {
    // Written at the first start. It is still in the data folder after the restart in ArriveHome,
    // though options.prefs is empty by then.
    shoot.options.prefs[segment::kMalaysiaPuzzleModeUser] = 1;
    ArriveHome(shoot, 22);
    shoot.Shot();
});

const Page kToolbar("hud/toolbar", [](Shoot& shoot) {
    OpenLevel(shoot.game(), Mode::Hide, 40);
    // Gives the buttons different states in one picture: no free hints, two free fans and a
    // half-price countdown that is running.
    GameData::SetFreeHint(0);
    GameData::SetFreeFan(2);
    GameData::StartHalfPriceCountdown(248);
    GameData::GetCoin(12000);
    shoot.game().Wait(1.5);
    shoot.Shot();
});

const Page kOverBanner("hud/banner", [](Shoot& shoot) {
    shoot.options.settings.ads = "placeholder";
    shoot.options.prefs[GameData::ShowBannerAd_Key] = 1;
    OpenLevel(shoot.game(), Mode::Hide, 40);
    shoot.game().Wait(3);
    shoot.Shot();
});

const Page kMovingBackgrounds("hud/background", [](Shoot& shoot) {
    ReachHome(shoot.game());
    ApplicationSceneManager& manager = *ApplicationSceneManager::Instance();
    // Takes the home view away and shows the background canvas, so that the backgrounds are seen
    // without the screen in front of them.
    manager.PresentingSceneFSM()->viewController->ViewWillDisappear();
    manager.ShowBackgroundCanvas();
    for (const char* name : {"CLOUD", "FIELD", "FOG", "CLIFF", "SHORE", "PETAL", "FALL", "CHILL", "LUSH"}) {
        // The background is chosen through the current series, so this has to be replaced before
        // SetBackgrounImage is called. A series with only its bgimg set is enough.
        GameInfoHolder::Instance()->currentSeries = std::make_shared<WordSeries>(WordSeries{.bgimg = name});
        BackgroundControl::Instance()->SetBackgrounImage();
        shoot.game().Wait(40);
        shoot.Shot(name);
    }
});

const Page kToast("home/toast", [](Shoot& shoot) {
    ArriveHome(shoot, 1);
    shoot.game().Tap("HomeViewManager.OnLockMaskClick", 0);
    // Long enough for the toast to appear and short enough that it hasn't gone again.
    shoot.game().Wait(0.7);
    shoot.Shot();
});

}  // namespace
}  // namespace lexmoor

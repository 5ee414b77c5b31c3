#include "data/GameData.h"
#include "gallery/Gallery.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

/// The home screen at rest, without the gift that would cover it.
void ArriveHome(Shoot& shoot, int level) {
    shoot.game().WaitUntil([](const Look& look) { return look.scene == "Home"; });
    UIViewController::Instance()->CancelAllCalls();
    if (level > 1) {
        GameData::SetNeverPlayBefore(false);
        prefs().SetInt(GameData::UnlockLevelKey(Mode::Hide), level);
        shoot.Restart().WaitUntil([](const Look& look) { return look.scene == "Home"; });
    }
    shoot.game().Wait(6);
}

void AddPages(const char* shape, Vec2 size, int theme) {
    const auto add = [=](const char* subject, Page::Script script) {
        Page(Format("home/{0}-theme{1}-{2}", subject, theme, shape), [=](Shoot& shoot) {
            shoot.options.size = size;
            shoot.options.prefs[GameData::ThemeKey] = theme;
            script(shoot);
            shoot.Shot();
        });
    };
    add("loading", [](Shoot& shoot) { shoot.game().Wait(0.5); });
    add("new", [](Shoot& shoot) { ArriveHome(shoot, 1); });
    add("level40", [](Shoot& shoot) { ArriveHome(shoot, 40); });
}

const bool kAdded = [] {
    for (const int theme : {0, 1}) {
        AddPages("phone", {540, 960}, theme);
        AddPages("tall", {540, 1170}, theme);
        AddPages("tablet", {768, 1024}, theme);
    }
    return true;
}();

const Page kToast("home/toast", [](Shoot& shoot) {
    ArriveHome(shoot, 1);
    shoot.game().Tap("HomeViewManager.OnLockMaskClick", 0);
    shoot.game().Wait(0.7);
    shoot.Shot();
});

}  // namespace
}  // namespace lexmoor

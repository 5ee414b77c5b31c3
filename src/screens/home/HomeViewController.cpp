/*
 * Runs the home screen through its appearances. `ViewWillAppear` fades in a still picture, wakes
 * the panels and works out the entrances; `OnShown` swaps the picture for the waterfall on fast
 * devices; `ViewWillDisappear` and `OnHidden` undo this. `EntranceCheck` also runs when the
 * language or a test group changes while the screen is enabled, so it sets every entrance and lock
 * afresh instead of relying on their earlier state.
 */
#include "screens/home/HomeViewController.h"

#include "data/GameConfig.h"
#include "data/LanguageService.h"
#include "data/Tools.h"
#include "engine/ui/Image.h"
#include "screens/gift/DailyRewardViewController.h"
#include "services/FlurryManager.h"
#include "services/TestMode.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/SystemInfoAccess.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

constexpr float kLaunchPopupDelaySeconds = 0.5f;
constexpr size_t kCrowdedEnterCount = 4;

/// The stages of `GameConfig::IsFirstIn`.
constexpr int kInstalled = 1;
constexpr int kSawHome = 2;

}  // namespace

void HomeViewController::OnWake() {
    SingleScreen::OnWake();
    if (GameConfig::IsInstallPlay && prefs().GetInt(GameConfig::IsFirstIn) == kInstalled) {
        // The stage moves on before the report, so a later wake finds 2 instead of 1 and does not
        // report again.
        prefs().SetInt(GameConfig::IsFirstIn, kSawHome);
        FlurryManager::Instance()->ReportPageHome();
    }
}

void HomeViewController::OnEnable() {
    // The last screen starts to fade before this one appears, and must have something behind it.
    BGCanvas->SetActive(true);
    LanguageService::ChangeLanguageEvent.AddWhileEnabled(this, &HomeViewController::EntranceCheck);
    TestMode::OnModeUserTypeChange.AddWhileEnabled(this, &HomeViewController::EntranceCheck);
}

void HomeViewController::OnStart() {
    // An update dialog takes the place of the launch popup, which is then not scheduled at all.
    if (IsShowUpdateDialog && IsShowUpdateDialog()) return;
    UIViewController::Instance()->CallLater("TryShowPopupViewOnLaunch", kLaunchPopupDelaySeconds,
                                            &UIViewController::TryShowPopupViewOnLaunch);
}

void HomeViewController::ViewWillAppear() {
    BgImageObj->SetActive(true);
    FadeIn();
    ApplicationSceneManager::Instance()->HideBackgroundCanvas();
    for (const auto& panel : waitForPresentObjects) panel->Reactivate();
    // `OnHidden` switched every entrance off, so they have to be worked out again at each
    // appearance.
    EntranceCheck();
    onViewWillAppear();
}

void HomeViewController::OnShown() {
    BgImageObj->SetActive(false);
    SetWaterfallRunning(SystemInfoAccess::isDeviceHighPerformance);
}

void HomeViewController::ViewWillDisappear() {
    SetWaterfallRunning(false);
    ScreenController::ViewWillDisappear();
}

void HomeViewController::OnHidden() {
    for (const auto& panel : waitForPresentObjects) panel->SetActive(false);
    for (const auto& slot : Enters) slot->SetActive(false);
    waitForPresentObjects[kShade]->Get<Image>()->SetAlpha(0);
    BGCanvas->SetActive(false);
}

void HomeViewController::SetWaterfallRunning(bool running) {
    // The flag serves as the index: false picks the first waterfall, for screens up to 9:16, and
    // true the one for wider screens.
    waterFall[SystemInfoAccess::IsWiderThanDesign()]->SetActive(running);
    MaskObj->SetActive(running);
}

void HomeViewController::EntranceCheck() {
    const Entrances entrances = Entrances::For(HomePlayer::Current());
    // Bits and nodes are matched by index alone, so `Enters` must be filled in the order of
    // `Slot`, and `enterLocks` in the order of `kLocks`.
    for (size_t slot = 0; slot < Enters.size(); ++slot) Enters[slot]->SetActive(entrances.slots[slot]);
    for (size_t lock = 0; lock < enterLocks.size(); ++lock) ShowLock(*enterLocks[lock], entrances.locks[lock]);
    // The daily reward screen is handed whichever classic entrance is now visible, so this has to
    // follow each change of slots.
    DailyRewardViewController::playBtn =
        Enters[entrances.slots[entrance::kClassic] ? entrance::kClassic : entrance::kClassicAlone];
    PlacePanels(entrances.slots.count());
}

void HomeViewController::ShowLock(Node& mask, bool shown) {
    Node& padlock = *mask.SetActive(shown).Find("Lock");
    // A repeated check can arrive in mid-animation. Stopping the old tween and going back to scale
    // 1 gives the next one a clean start.
    KillTweens(padlock);
    if (shown) Tools::Jelly(padlock.SetScale(1));
}

void HomeViewController::PlacePanels(size_t enterCount) {
    // The count includes kDailyLock. An English player with theme 1 and group 0 throughout has
    // classic, link, connect and the daily lock at level 14, which makes four and is crowded; at
    // level 15 the daily lock goes and three are left.
    const bool crowded = enterCount >= kCrowdedEnterCount;
    waitForPresentObjects[kLogo]->SetPosition({0, crowded ? 450 : 350});
    waitForPresentObjects[kEntrances]->SetPosition({0, crowded ? -150 : -330});
    waitForPresentObjects[kOrnament]->SetPosition({280, crowded ? 130 : -50});
}

}  // namespace lexmoor

/*
 * Assembles the main scene by running one builder after another over a shared `MainScene`. Each
 * screen made through `AddScreen` is entered in the manager's `SceneObjects` under its type, and
 * later steps look it up there. That makes the order of calls matter: the data managers and the
 * shell come first, and the pools are gathered once the play screens stand.
 */
#include "scenes/MainScene.h"

#include "data/PoolMananger.h"
#include "scenes/CalendarScreen.h"
#include "scenes/DailyGift.h"
#include "scenes/DataManagers.h"
#include "scenes/TestPanel.h"
#include "scenes/dialogs/Dialogs.h"
#include "scenes/kit/Pieces.h"
#include "scenes/play/LinkScreen.h"
#include "scenes/play/PlayServices.h"
#include "scenes/play/PuzzleScreen.h"
#include "scenes/play/ScrollAndBibleScreens.h"
#include "scenes/play/StraightScreens.h"
#include "scenes/play/Tutorials.h"
#include "scenes/play/TwistScreen.h"
#include "scenes/play/WheelScreens.h"
#include "scenes/progress/ProgressScreens.h"
#include "scenes/shell/ShellScreens.h"
#include "services/FlurryManager.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/ScreenController.h"

namespace lexmoor {
namespace {

/// Each mode builds its board and panel with fresh copies, and the copies of the last mode go.
void AddPoolManager(MainScene& scene) {
    PoolMananger& manager = scene.root.AddChild("PoolManager").Add<PoolMananger>();
    for (size_t type = 0; type < kSceneCount; ++type) {
        const Node* screen = scene.manager.SceneObjects.at(type);
        // A type without a screen has a null entry and is passed over, as are screens that are not
        // for play.
        if (!screen || !IsPlayScene(SceneType(type))) continue;
        for (ObjectPoolSimple* pool : screen->GetAllInChildren<ObjectPoolSimple>()) manager.Pools.emplace_back(pool);
    }
}

}  // namespace

void BuildMainScene(Node& root) {
    // It reports the launch as it starts.
    FlurryManager::Instance();
    BuildDataManagers(root);
    MainScene scene = BuildShell(root);

    BuildSeriesBackground(scene);
    BuildHud(scene);
    BuildToast(scene);
    // Must come before `BuildRateAndUpdate`, which fetches the `HomeViewController` from the home
    // entry of `SceneObjects`.
    BuildHomeScreen(scene);
    BuildPlayServices(scene);
    BuildNormalScreen(scene);
    BuildHideScreen(scene);
    BuildTwistScreen(scene);
    BuildConnectScreen(scene);
    BuildCrossScreen(scene);
    BuildScrollScreen(scene);
    BuildBibleScreen(scene);
    BuildPuzzleScreen(scene);
    BuildLinkScreen(scene);
    BuildLevelCompleteScreen(scene);
    BuildChapterSelectScreen(scene);
    BuildLevelSelectScreen(scene);
    BuildCalendarScreen(scene);
    BuildDailyGift(scene);
    BuildSettingsDialogs(scene);
    BuildDictionaries(scene);
    // Reads the HUD's free-coin button and its `coinTarget`, so both must be set by this point.
    BuildFreeCoinOffers(scene);
    BuildRateAndUpdate(scene);
    BuildTutorials(scene);
    // Last of the screens, so that it finds the pools of every play screen.
    AddPoolManager(scene);
    AddDeveloperTools(root);
}

// First half of `AddScreen`: the entry in `SceneObjects` is made before the controller is added. A
// second screen of the same type would take over the entry of the first.
Node& MainScene::AddScreenRoot(SceneType type) {
    Node& screen = kit::Sheet(root, std::string(SceneTypeName(type))).SetActive(false);
    manager.SceneObjects.at(static_cast<size_t>(type)) = &screen;
    return screen;
}

void MainScene::Wire(ScreenController& controller) {
    Node& screen = controller.node();
    controller.CanvasObject = &screen;
    controller.canvas = &screen.Add<Canvas>(layer::kScreen);
    // At 0 the screen stays invisible even once its node is active, until something raises the
    // group's alpha.
    controller.ViewCanvasGroup = &screen.Add<CanvasGroup>(0.f);
}

}  // namespace lexmoor

#include "scenes/MainScene.h"

#include "scenes/CalendarScreen.h"
#include "scenes/DailyGift.h"
#include "scenes/DataManagers.h"
#include "scenes/TestPanel.h"
#include "scenes/kit/Pieces.h"
#include "scenes/play/PlayServices.h"
#include "scenes/play/StraightScreens.h"
#include "scenes/play/Tutorials.h"
#include "scenes/play/WheelScreens.h"
#include "scenes/progress/ProgressScreens.h"
#include "scenes/shell/ShellScreens.h"
#include "services/FlurryManager.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/ScreenController.h"

namespace lexmoor {

void BuildMainScene(Node& root) {
    // It reports the launch as it starts.
    FlurryManager::Instance();
    BuildDataManagers(root);
    MainScene scene = BuildShell(root);

    BuildSeriesBackground(scene);
    BuildHud(scene);
    BuildToast(scene);
    BuildHomeScreen(scene);
    BuildPlayServices(scene);
    BuildNormalScreen(scene);
    BuildHideScreen(scene);
    BuildConnectScreen(scene);
    BuildCrossScreen(scene);
    BuildLevelCompleteScreen(scene);
    BuildChapterSelectScreen(scene);
    BuildLevelSelectScreen(scene);
    BuildCalendarScreen(scene);
    BuildDailyGift(scene);
    BuildTutorials(scene);
    AddDeveloperTools(root);
}

Node& MainScene::AddScreenRoot(SceneType type) {
    Node& screen = kit::Sheet(root, std::string(SceneTypeName(type))).SetActive(false);
    manager.SceneObjects.at(static_cast<size_t>(type)) = &screen;
    return screen;
}

void MainScene::Wire(ScreenController& controller) {
    Node& screen = controller.node();
    controller.CanvasObject = &screen;
    controller.canvas = &screen.Add<Canvas>(layer::kScreen);
    controller.ViewCanvasGroup = &screen.Add<CanvasGroup>(0.f);
}

}  // namespace lexmoor

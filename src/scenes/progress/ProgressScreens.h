#pragma once

namespace lexmoor {

struct MainScene;

/// After the HUD, whose coin counter its coins fly to.
void BuildLevelCompleteScreen(MainScene& scene);
void BuildChapterSelectScreen(MainScene& scene);
void BuildLevelSelectScreen(MainScene& scene);

}  // namespace lexmoor

#pragma once

namespace lexmoor {

struct MainScene;

/// Also the daily challenge's.
void BuildNormalScreen(MainScene& scene);
void BuildHideScreen(MainScene& scene);

}  // namespace lexmoor

#pragma once

namespace lexmoor {

struct MainScene;

/// A wheel of letters under an answer grid.
void BuildConnectScreen(MainScene& scene);
void BuildCrossScreen(MainScene& scene);

}  // namespace lexmoor

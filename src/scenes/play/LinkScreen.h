#pragma once

namespace lexmoor {

struct MainScene;

/// Two columns of word cards, joined in pairs by ropes.
void BuildLinkScreen(MainScene& scene);

}  // namespace lexmoor

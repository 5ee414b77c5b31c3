#pragma once

namespace lexmoor {

struct MainScene;

/// A grid that scrolls through its window under a word list.
void BuildScrollScreen(MainScene& scene);
/// A straight-line board under a passage.
void BuildBibleScreen(MainScene& scene);

}  // namespace lexmoor

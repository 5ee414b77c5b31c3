#pragma once

namespace lexmoor {

class Node;

/// Adds the managers of progress, settings, levels, chapters, colours, words and the new day. Call it first in the main
/// scene: whatever comes later can then use them as it wakes, but for `ChapterData`, `ColorConfig` and the position of
/// `GameInfoHolder`, which are there when it starts.
void BuildDataManagers(Node& scene);

}  // namespace lexmoor

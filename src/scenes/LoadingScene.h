#pragma once

namespace lexmoor {

class Node;

/// The first scene. It loads the scene registered as "main_0" or "main_1", by the theme.
void BuildLoadingScene(Node& scene);

}  // namespace lexmoor

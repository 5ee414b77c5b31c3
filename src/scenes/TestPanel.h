#pragma once

namespace lexmoor {

class Node;

/// With the `developer` setting: the test panel, its button and the overlays. Without it, nothing.
void AddDeveloperTools(Node& scene);

}  // namespace lexmoor

#pragma once

#include "platform/Geometry.h"

namespace lexmoor {

class Node;

inline constexpr Vec2 kLoadingLogoPosition{0, 600};

/// The first scene. It loads the scene registered as "main_0" or "main_1", by the theme.
void BuildLoadingScene(Node& scene);

}  // namespace lexmoor

#pragma once

#include <string_view>

#include "scenes/MainScene.h"

namespace lexmoor {

class Cutout;

/// Registers the templates of the tutorials, in both themes.
void BuildTutorials(MainScene& scene);

/// The root that every tutorial template starts from: it covers the screen, announces itself under `type`, and dims
/// all but its holes. With `blocks` the dimmer also takes every touch that nothing lifted over it takes.
Cutout& AddGuideRoot(Node& root, std::string_view type, bool blocks);

}  // namespace lexmoor

#pragma once

#include <functional>
#include <string_view>

#include "data/Mode.h"
#include "scenes/MainScene.h"

namespace lexmoor {

class Cutout;

/// Registers the templates of the tutorials, in both themes.
void BuildTutorials(MainScene& scene);

/// Gives a mode a first-level tutorial of its own, in both themes. `build` fills in the root that `AddGuideRoot` has
/// made; Link's announces itself as "LinkMode", and the others as "FirstEnterGame1".
void RegisterFirstLevelTutorial(Mode mode, std::string_view type, std::function<void(Node& root, Cutout& shade)> build);

/// The root that every tutorial template starts from: it covers the screen, announces itself under `type`, and dims
/// all but its holes. With `blocks` the dimmer also takes every touch that nothing lifted over it takes.
Cutout& AddGuideRoot(Node& root, std::string_view type, bool blocks);

}  // namespace lexmoor

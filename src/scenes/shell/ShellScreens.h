#pragma once

#include "scenes/MainScene.h"

namespace lexmoor {

/// The managers that every screen needs, and the sound. The data managers come before it.
MainScene BuildShell(Node& root);
/// The canvas behind the play, level-select and level-complete screens, and what moves over some of its pictures.
void BuildSeriesBackground(MainScene& scene);
/// The top bar and the toolbar. Each button's node holds a child named "Face", which is what comes and goes.
void BuildHud(MainScene& scene);
void BuildToast(MainScene& scene);
void BuildHomeScreen(MainScene& scene);

}  // namespace lexmoor

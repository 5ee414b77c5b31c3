#pragma once

namespace lexmoor {

class Engine;

/// Registers the game's scenes and templates, and loads the first scene.
void StartGame(Engine& engine);

}  // namespace lexmoor

#pragma once

namespace lexmoor {

struct MainScene;

/// Puzzle mode: a grid that the level brings, under a clue board.
void BuildPuzzleScreen(MainScene& scene);

}  // namespace lexmoor

#pragma once

#include "play/GridPlayView.h"
#include "scenes/play/Board.h"
#include "scenes/play/PlayScreen.h"

namespace lexmoor {

struct MainScene;

/// A straight-line board under the word panel that `addPanel(gamePanel)` adds: Normal, Hide, Bible and Puzzle.
template <Mode M, class AddPanel>
void BuildStraightScreen(MainScene& scene, AddPanel addPanel) {
    Node& screen = AddPlayScreen<M>(scene);
    Node& gamePanel = AddGamePanel(screen);
    const BoardNodes board = AddStraightBoard(gamePanel, M, AddFanEffect(screen));
    const PlayNodes nodes{gamePanel, board.frame, &board.letterArea, addPanel(gamePanel)};
    StackGridScreen(nodes, M);
    AddPlayView<GridPlayViewOf<M>>(screen, nodes);
}

/// Also the daily challenge's.
void BuildNormalScreen(MainScene& scene);
void BuildHideScreen(MainScene& scene);

}  // namespace lexmoor

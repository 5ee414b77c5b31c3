#include "scenes/play/StraightScreens.h"

#include "panels/hide/LetterGridLayoutHide.h"
#include "play/GridPlayView.h"
#include "scenes/play/Board.h"
#include "scenes/play/PlayScreen.h"
#include "scenes/play/WordPanel.h"

namespace lexmoor {
namespace {

/// A straight-line board under a word list.
template <Mode M, class Panel>
void BuildWordListScreen(MainScene& scene, NodeTemplate chip) {
    Node& screen = AddPlayScreen<M>(scene);
    Node& gamePanel = AddGamePanel(screen);
    const BoardNodes board = AddStraightBoard(gamePanel, M, AddFanEffect(screen));
    const PlayNodes nodes{gamePanel, board.frame, &board.letterArea, AddWordList<Panel>(gamePanel, std::move(chip))};
    StackGridScreen(nodes, M);
    AddPlayView<GridPlayViewOf<M>>(screen, nodes);
}

}  // namespace

void BuildNormalScreen(MainScene& scene) {
    BuildWordListScreen<Mode::Normal, LetterGridLayoutSearch>(scene, BuildNormalChip);
}

void BuildHideScreen(MainScene& scene) { BuildWordListScreen<Mode::Hide, LetterGridLayoutHide>(scene, BuildHideChip); }

}  // namespace lexmoor

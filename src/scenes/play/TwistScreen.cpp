#include "scenes/play/TwistScreen.h"

#include "board/trays/LetterTrayTwist.h"
#include "engine/ui/Image.h"
#include "matching/WordGestureReceiverTwist.h"
#include "matching/lines/LigatureController.h"
#include "matching/lines/LinesControllerTwist.h"
#include "panels/WordListPanel.h"
#include "play/GridPlayView.h"
#include "scenes/kit/Pieces.h"
#include "scenes/play/Board.h"
#include "scenes/play/PlayScreen.h"
#include "scenes/play/WordPanel.h"

namespace lexmoor {
namespace {

void BuildTwistCell(Node& node) {
    auto& cell = node.Add<WordGestureReceiverTwist>();
    // Before the letter, so as to lie under it.
    cell.BG = &kit::Sheet(node, "Disc").Add<Image>(kWhite, kFullyRound);
    AddLetterAndCollider(cell);
}

void BuildLigature(Node& node) {
    auto& bar = node.Add<Ligature>();
    bar.image = &kit::Sheet(node, "Image").Add<Image>(kWhite, kFullyRound);
}

/// A board of snake paths. The bars lie with the found words' discs, under them, and over the card.
BoardNodes AddTwistBoard(Node& parent, FanEffectCtrl& fanEffect) {
    const BoardNodes board = AddBoardNodes(parent);
    AddMatching(board.frame, Mode::Twist, board.letterArea);
    board.frame.Add<PickupedLetterHandlerTwist>();
    WireLines(board.frame.Add<LinesControllerTwist>(), board);
    // After the lines, which give each found word its colour before its bars are drawn in it.
    auto& bars = board.frame.Add<LigatureController>();
    bars.LigatureRoot = &kit::Sheet(board.lines, "Ligatures");
    bars.ligatureTemplate = BuildLigature;
    WireGridTray(board.tray.Add<LetterTrayTwist>(), board, BuildTwistCell, fanEffect);
    return board;
}

}  // namespace

void BuildTwistScreen(MainScene& scene) {
    Node& screen = AddPlayScreen<Mode::Twist>(scene);
    Node& gamePanel = AddGamePanel(screen);
    const BoardNodes board = AddTwistBoard(gamePanel, AddFanEffect(screen));
    const PlayNodes nodes{gamePanel, board.frame, &board.letterArea,
                          AddWordList<LetterGridLayoutTwist>(gamePanel, BuildNormalChip)};
    StackGridScreen(nodes, Mode::Twist);
    AddPlayView<PlayGameViewTwist>(screen, nodes);
}

}  // namespace lexmoor

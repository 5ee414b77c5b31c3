#include "scenes/play/ScrollAndBibleScreens.h"

#include "board/trays/LetterTrayScroll.h"
#include "data/ObjectPoolSimple.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "panels/LetterGridLayoutScroll.h"
#include "panels/bible/LetterGridLayoutBible.h"
#include "play/GridPlayView.h"
#include "scenes/kit/Pieces.h"
#include "scenes/play/Board.h"
#include "scenes/play/PlayScreen.h"
#include "scenes/play/StraightScreens.h"
#include "scenes/play/WordPanel.h"

namespace lexmoor {
namespace {

constexpr float kPassageFontSize = 44;
constexpr float kSmallestPassageFont = 24;
constexpr float kPassageLineSpacing = 1.1f;
constexpr Insets kPassageMargins{24, 6, 24, 6};

/// The board of a straight-line grid, but the grid is the tray itself, and moves through a window in the card.
BoardNodes AddScrollBoard(Node& parent, FanEffectCtrl& fanEffect) {
    const BoardNodes board = AddBoardNodes(parent);
    Node& window = kit::Sheet(board.tray, "Window");
    window.Add<Mask>();
    board.letterArea.SetParent(window);

    AddMatching(board.frame, Mode::Scroll, board.letterArea);
    board.frame.Add<PickupedLetterHandler>(Mode::Scroll);
    WireLines(board.frame.Add<LinesController>(Mode::Scroll), board);
    auto& tray = board.letterArea.Add<LetterTrayScroll>();
    tray.rt = &board.letterArea;
    tray.parentRt = &window;
    WireGridTray(tray, board, BuildStraightCell, fanEffect);
    AddSelectionBar(board);
    return board;
}

LetterGridLayoutBible& AddPassagePanel(Node& gamePanel) {
    const PanelCard card = AddPanelCard(gamePanel);
    auto& panel = card.node.Add<LetterGridLayoutBible>();
    WireWordPanel(panel);
    panel.TitleBG = &card.titleBar;
    panel.TitleText = &card.title;
    panel.SearchPool = &card.node.AddChild("TilePool").Add<ObjectPoolSimple>(BuildNormalChip);
    panel.PuzzleRoot = &kit::Sheet(card.body, "Passage", kPassageMargins);
    // The tiles go in front of it in the tree, so they are drawn behind the words.
    panel.ContentText = &kit::Sheet(*panel.PuzzleRoot, "Text")
                             .Add<Label>(u"", kPassageFontSize, skin::kInk)
                             .SetWrap(true)
                             .SetBestFit(kSmallestPassageFont)
                             .SetLineSpacing(kPassageLineSpacing);
    return panel;
}

}  // namespace

void BuildScrollScreen(MainScene& scene) {
    Node& screen = AddPlayScreen<Mode::Scroll>(scene);
    Node& gamePanel = AddGamePanel(screen);
    const BoardNodes board = AddScrollBoard(gamePanel, AddFanEffect(screen));
    // The tray sizes its own grid, so the view is given no letter area to inset.
    const PlayNodes nodes{gamePanel, board.frame, nullptr,
                          AddWordList<LetterGridLayoutScroll>(gamePanel, BuildNormalChip)};
    StackGridScreen(nodes, Mode::Scroll);
    AddPlayView<PlayGameViewScroll>(screen, nodes);
}

void BuildBibleScreen(MainScene& scene) { BuildStraightScreen<Mode::Bible>(scene, AddPassagePanel); }

}  // namespace lexmoor

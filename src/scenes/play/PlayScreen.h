#pragma once

#include "play/PlayController.h"
#include "scenes/MainScene.h"

// The pieces of every play screen. A builder adds, in this order: the screen, its game panel, its board, its word
// panel, and last its view, which has to start after the board. See StraightScreens.h.

namespace lexmoor {

class FanEffectCtrl;
class LetterGridLayout;
class PlayGameView;

/// The root of a mode's screen, with its controller.
template <Mode M>
Node& AddPlayScreen(MainScene& scene) {
    return scene.AddScreen<PlayController<M>>(PlaySceneOf(M)).node();
}

/// The rectangles of a play screen.
struct PlayNodes {
    Node& gamePanel;
    Node& board;
    /// The letters' area inside the board, which the view insets; null where there is no grid.
    Node* letterArea;
    LetterGridLayout& wordPanel;
};

/// The empty panel, in the middle of the screen, that holds a grid mode's board and word panel.
Node& AddGamePanel(Node& screen);
/// The wind that a board's fan raises.
FanEffectCtrl& AddFanEffect(Node& screen);
/// Sets the board at the foot of the game panel, the word panel at its head, and the picked word's bubble above that.
void StackGridScreen(const PlayNodes& nodes, Mode mode);
/// Wires a view that has been added to a new last child of the screen, and gives it the title and the chapter button.
void WirePlayView(PlayGameView& view, const PlayNodes& nodes);

template <class View>
View& AddPlayView(Node& screen, const PlayNodes& nodes) {
    View& view = screen.AddChild("View").Stretch().Add<View>();
    WirePlayView(view, nodes);
    return view;
}

}  // namespace lexmoor

#pragma once

#include "board/trays/LetterTraySearch.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/lines/LinesController.h"

// The pieces from which a play screen gets its board. Call them inside a template, and before adding the play view:
// the tray has to start first, since the view reads the board that the tray lays out.

namespace lexmoor {

class FanEffectCtrl;
class WordGestureReceiver;

/// The nodes of a grid board.
struct BoardNodes {
    /// The play view's `letterTrayRect`. The screen places it and the view sizes it; the rest follows.
    Node& frame;
    /// The card, with the tray component. This is what turns.
    Node& tray;
    /// The play view's `LetterWheel`: the area of the cells, inside the card.
    Node& letterArea;
    /// Its layers, back to front. In each, things are anchored at the top left.
    Node& lines;
    Node& selection;
    Node& letters;
};

/// The whole board of Normal and Daily, Bible, Hide or Puzzle, with its handlers, as a new child of `parent`.
BoardNodes AddStraightBoard(Node& parent, Mode mode, FanEffectCtrl& fanEffect);

/// The bubble with the picked letters, 96 tall and as wide as its word, for the screen to place. Every screen that
/// has letters has one.
Node& AddPickedWordBubble(Node& parent, Mode mode);

// The steps of `AddStraightBoard`, for the boards that bring a tray, cells or handlers of their own.

/// Empty nodes on a card.
BoardNodes AddBoardNodes(Node& parent);
/// Wires a tray that has been added to `board.tray`, and gives it a pool of `cell` and its animations.
void WireGridTray(GridTray& tray, const BoardNodes& board, NodeTemplate cell, FanEffectCtrl& fanEffect);
/// Wires a lines controller that has been added to `board.frame`.
void WireLines(LinesController& controller, const BoardNodes& board);
/// The selection bar of a straight-line board.
void AddSelectionBar(const BoardNodes& board);
/// The template of a straight-line board's cell.
void BuildStraightCell(Node& node);
/// Gives any cell its collider and, over the children that it already has, its letter.
void AddLetterAndCollider(WordGestureReceiver& cell);
/// Gives any tray its `appear` and `disappear`, which scale and fade `subject`.
void AddTrayAnimations(LetterTray& tray, Node& subject);
/// The level's words and the follower of the finger, which reports it in the space of `touchArea`. The screen also
/// needs a `PickupedLetterHandler`.
void AddMatching(Node& node, Mode mode, Node& touchArea);

}  // namespace lexmoor

/*
 * Passes touches on a straight-line cell to GUILinePath as grid points, and swaps the letter for
 * the barrier picture on blocked cells.
 */
#include "matching/WordGestureReceiverNormal.h"

#include "engine/ui/Label.h"
#include "matching/GUILinePath.h"
#include "panels/puzzle/LetterGridLayoutPuzzle.h"

namespace lexmoor {

void WordGestureReceiverNormal::Init(char16_t key, bool isFiller) {
    WordGestureReceiver::Init(key, isFiller);
    letterText->node().SetActive(!isBarrier);
    BarrierImage->SetActive(isBarrier);
}

void WordGestureReceiverNormal::OnPress() {
    // Chosen before TouchDown, and on the press alone, so entering further cells does not change
    // the colour.
    ChooseLineColor();
    Shake();
    GUILinePath::Instance()->TouchDown(point);
}

void WordGestureReceiverNormal::OnEnter() {
    // A finger that drags the clue board may pass over the letters.
    const auto* clues = dynamic_cast<const LetterGridLayoutPuzzle*>(LetterGridLayout::Instance());
    if (clues && clues->IsDragging()) return;
    Shake();
    GUILinePath::Instance()->TouchMove(point);
}

}  // namespace lexmoor

/*
 * Draws the bar of a straight swipe and picks the letters under it. TouchDown fixes the start
 * cell; each TouchMove snaps the finger to a line through that cell and picks the line afresh.
 * UpdateLine then sizes the bar by the number of picked letters, so the picking has to come first.
 * ResetLine hides the bar and makes the next move count as a press.
 */
#include "matching/GUILinePath.h"

#include "board/layout/LetterLayout.h"
#include "board/trays/LetterTray.h"
#include "engine/ui/Image.h"
#include "matching/Direction.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/GameLine.h"
#include "matching/lines/LineColor.h"
#include "play/GameEventController.h"

namespace lexmoor {

void GUILinePath::OnEnable() {
    BecomeInstance();
    ResetLine();
    bus().onCleanAllSelectWord.AddWhileEnabled(this, &GUILinePath::ResetLine);
}

void GUILinePath::TouchDown(Point point) {
    isFirst_ = false;
    StartPoint = point;
    StartLetter = LetterTray::GetLetter(point);
    StartLetter->SelectWord();
    LineImage->SetColor(LineColor::GetColorNoAlpha());
    LineImage->node().SetActive(true);
    UpdateLine();
}

void GUILinePath::TouchMove(Point point) {
    if (isFirst_) return TouchDown(point);
    const Point end = TargetPointModel::GetTargetPoint(StartPoint, point);
    if (LetterLayout::IsOutBorder(end)) return;

    Dir = Direction::getDirection(StartPoint, end);
    // Picks are dropped and made again from the start, so that letters the finger has drawn back
    // from do not stay picked.
    PickupedLetterHandler::Instance()->removeWord();
    for (const Point step : CharLine(StartPoint, end)) {
        WordGestureReceiver* cell = LetterTray::GetLetter(step);
        if (!cell) continue;
        // Nothing from the barrier onwards is picked, which also ends the bar before it.
        if (cell->isBarrier) break;
        cell->SelectWord();
    }
    UpdateLine();
}

void GUILinePath::UpdateLine() {
    // On the start cell itself there is no direction, but the bar still needs one to be placed.
    if (Dir == kNoDirection) Dir = kFirstDirection;
    const int letters = std::ssize(PickupedLetterHandler::Instance()->pickupedWords);
    GameLine::PlaceBar(LineImage->node(), *StartLetter, letters, Dir);
}

void GUILinePath::ResetLine() {
    isFirst_ = true;
    if (LineImage) LineImage->node().SetActive(false);
}

}  // namespace lexmoor

/*
 * Picks neighbouring Twist letters, with a disc behind each and a bar to the next. A touched cell
 * checks IsAround, then Toggle raises the bus events; the handler's AddWord and
 * onRemoveAnchorPoint update the pick first and the bars second. A picked cell holds its own bar,
 * borrowed from LigatureController in InitLigature and given back by Cancel. `lastLetter` marks
 * the cell whose bar OnUpdate stretches towards the finger.
 */
#include "matching/WordGestureReceiverTwist.h"

#include <cstdlib>

#include "board/layout/LetterLayout.h"
#include "data/Mode.h"
#include "engine/Collider.h"
#include "engine/PointerInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "matching/lines/LigatureController.h"
#include "matching/lines/LineColor.h"

namespace lexmoor {
namespace {

/// Of a cell.
constexpr float kTouchRadius = 0.35f;
constexpr float kDiscScale = 0.85f;
constexpr float kDiscGrowSeconds = 0.2f;

}  // namespace

void WordGestureReceiverTwist::Init(char16_t key, bool isFiller) {
    // Comes first, since it sets a radius of half a cell. On cells of 100, a diagonal passes about
    // 71 from the centres beside it, so a radius of 35 leaves 36 to spare instead of 21.
    WordGestureReceiver::Init(key, isFiller);
    // Small enough for a diagonal stroke to pass between the two cells beside it.
    collider->SetRadius(LetterLayout::KeySize() * kTouchRadius);
    Cancel();
}

void WordGestureReceiverTwist::Select() {
    WordGestureReceiver::Select();
    BG->SetColor(LineColor::GetColorNoAlpha());
    KillTweens(BG->node());
    Animate().ScaleTo(BG->node(), kDiscScale, kDiscGrowSeconds).SetEase(Ease::Linear);
}

void WordGestureReceiverTwist::Cancel() {
    WordGestureReceiver::Cancel();
    KillTweens(BG->node());
    BG->node().SetScale(0);
    CloseLigature();
}

bool WordGestureReceiverTwist::IsAround() const {
    const WordGestureReceiver* last = PickupedLetterHandler::Instance()->GetLastPickLetter();
    // With the last letter at (2, 2), a cell at (3, 3) is in reach and one at (4, 2) is not.
    return !last || (std::abs(point.x - last->point.x) <= 1 && std::abs(point.y - last->point.y) <= 1);
}

void WordGestureReceiverTwist::OnPress() {
    if (IsAround()) {
        // Has to precede Toggle, which colours the disc and the bar through the handler.
        ChooseLineColor();
        Toggle();
    }
    Shake();
}

void WordGestureReceiverTwist::OnEnter() {
    if (IsAround()) Toggle();
    Shake();
}

void WordGestureReceiverTwist::Toggle() {
    if (!didAddToList) {
        didAddToList = true;
        return SelectWord();
    }
    // In the pick A-B-C, coming back onto B drops C; touching A or C changes nothing.
    if (PickupedLetterHandler::Instance()->GetLastButOnePickLetter() == this) TryUnSelectWord();
}

void WordGestureReceiverTwist::InitLigature() {
    if (!LineRt) LineRt = &LigatureController::Instance()->GetLigature();
    LineRt->SetColor(LineColor::GetColorNoAlpha());
    // No length yet. After a step back this also pulls in the bar that reached to the dropped
    // letter.
    LineRt->Join(node().WorldPosition(), node().WorldPosition());
}

void WordGestureReceiverTwist::OrientLigature(const WordGestureReceiver& letter) {
    if (LineRt) LineRt->Join(node().WorldPosition(), letter.node().WorldPosition());
}

void WordGestureReceiverTwist::OrientLigatureTo(Vec2 world) {
    if (LineRt) LineRt->Join(node().WorldPosition(), world, LetterLayout::KeySize());
}

void WordGestureReceiverTwist::CloseLigature() {
    if (!LineRt) return;
    if (LigatureController* bars = LigatureController::Instance()) bars->Close(*LineRt);
    LineRt = nullptr;
}

PickupedLetterHandlerTwist::PickupedLetterHandlerTwist() : PickupedLetterHandler(Mode::Twist) {}

void PickupedLetterHandlerTwist::AddWord(WordGestureReceiver& receiver) {
    PickupedLetterHandler::AddWord(receiver);
    // Still the previous letter here, so its bar is laid onto the new cell. After a finished swipe
    // it may be a released cell, which has no bar left and ignores the call.
    if (lastLetter) lastLetter->OrientLigature(receiver);
    lastLetter = LastTwistLetter();
    if (lastLetter) lastLetter->InitLigature();
}

void PickupedLetterHandlerTwist::onRemoveAnchorPoint() {
    RemoveLastLetter();
    lastLetter = LastTwistLetter();
    if (lastLetter) lastLetter->InitLigature();
}

WordGestureReceiverTwist* PickupedLetterHandlerTwist::LastTwistLetter() const {
    return dynamic_cast<WordGestureReceiverTwist*>(GetLastPickLetter());
}

/// The rubber line, from the last letter towards the finger.
void PickupedLetterHandlerTwist::OnUpdate() {
    const PointerInput& pointer = engine().Pointer();
    if (!pointer.IsDown() || pickupedWords.empty() || !lastLetter || !lastLetter->HasLigature()) return;
    lastLetter->OrientLigatureTo(pointer.WorldPosition());
}

}  // namespace lexmoor

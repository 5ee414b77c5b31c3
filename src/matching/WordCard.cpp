/*
 * Gives the Link cards their looks and turns touches on them into the two ends of a drag. A press
 * names the first entry in LetterTrayLink, entering a card of the other column names the second,
 * and leaving that card withdraws it. Three tweens, the pulse, the shake and the slide, can run on
 * a card, and StopMoving ends them together when the card is set up again or disabled.
 */
#include "matching/WordCard.h"

#include "board/trays/LetterTrayLink.h"
#include "engine/Collider.h"
#include "engine/PointerInput.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "matching/lines/LinesControllerLink.h"
#include "play/GameController.h"

namespace lexmoor {
namespace {

constexpr Color kRestingColor{1, 1, 1, 0.9f};

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.3f;

constexpr Vec2 kShakeStrength{8, 8};
constexpr float kShakeSeconds = 0.8f;
constexpr int kShakeVibrato = 10;

/// The word's area inside the card: wider on the side away from the rope.
constexpr float kNearInset = 25;
constexpr float kFarInset = 55;
constexpr float kTopInset = 25;
constexpr float kBottomInset = 35;

}  // namespace

void WordCard::OnWake() {
    WordGestureReceiver::OnWake();
    if (!touch) return;
    touch->onPress.Add(this, &WordCard::HearPress);
    touch->onEnter.Add(this, &WordCard::HearEnter);
    touch->onExit.Add(this, &WordCard::HearExit);
}

void WordCard::OnDisable() {
    WordGestureReceiver::OnDisable();
    StopMoving();
}

WordCard& WordCard::Init(Text cardWord, int index, bool left) {
    word = std::move(cardWord);
    Index = index;
    isLeft = left;
    isComplete = false;
    StopMoving();
    node().SetScale(1);

    wordText->SetText(word).SetColor(kInk);
    ShowFrame(false);
    bg->SetColor(kRestingColor);
    bg->SetPicture(bgSprites[left ? kLeftBackground : kRightBackground]);
    frame->SetPicture(bgSprites[left ? kLeftFrame : kRightFrame]);
    if (highlight) {
        highlight->SetPicture(bgSprites[left ? kLeftHighlight : kRightHighlight]);
        highlight->node().SetPosition(left ? hole : -hole);
    }
    // A left card's text is inset 25 on its left and 55 on its right, a right card's the other way
    // round. The second pair is negated so that all four insets point inwards.
    textRt->SetOffsets({left ? kNearInset : kFarInset, kBottomInset}, {-(left ? kFarInset : kNearInset), -kTopInset});
    return *this;
}

void WordCard::SetComplete() {
    isComplete = true;
    bg->SetPicture(bgSprites[isLeft ? kLeftFound : kRightFound]);
    bg->SetColor(LinesControllerLink::ColorOf(Index));
    wordText->SetColor(kWhite);
}

void WordCard::Complete(std::function<void()> then) {
    if (completePS) completePS->Play();
    // Two yoyo loops go from 1 to 1.2 and back, 0.6 seconds in all. The found look set below does
    // not wait for them.
    const Tween pulse = Animate()
                            .ScaleTo(node(), kPulseScale, kPulseSeconds)
                            .SetLoops(2, LoopType::Yoyo)
                            .OnComplete([then = std::move(then)] {
                                if (then) then();
                            });
    pulse_ = GameController::BusyDuring(pulse);
    SetComplete();
}

void WordCard::Wrong() {
    if (shake_.IsActive() || !face) return;
    // The kill handler brings the face home even when StopMoving cuts the shake short.
    shake_ = Animate().PunchPosition(*face, kShakeStrength, kShakeSeconds, kShakeVibrato, 0).OnKill([face = face] {
        if (face) face->SetPosition({});
    });
}

void WordCard::Reset() { ShowFrame(false); }

// With the default values, a card at x -250 gives -55 and one in the column at 250 gives 55.
Vec2 WordCard::GetHolePos() const { return node().Position() + (isLeft ? hole : -hole); }

void WordCard::SetSiblingIndex(bool left, int index) {
    node().SetPosition({left ? -kColumnX : kColumnX, index * kRowPitch});
}

void WordCard::StopMoving() {
    // Killing a pulse lets the board go, whatever cut it short.
    pulse_.Kill();
    shake_.Kill();
    slide.Kill();
    // A pulse killed halfway leaves the scale somewhere between 1 and 1.2.
    node().SetScale(1);
}

void WordCard::HearPress() {
    if (IgnoresTouches() || GameController::io > 0 || engine().Pointer().IsOverUi()) return;
    ShowFrame(true);
    LetterTrayLink::SetFirstEntry(this);
}

void WordCard::HearEnter() {
    if (!LetterTrayLink::Press || IgnoresTouches()) return;
    const WordCard* first = LetterTrayLink::FirstEntry();
    // The same column is refused, which also covers the first card itself.
    if (!first || first->isLeft == isLeft) return;
    LetterTrayLink::SecondEntry = this;
    ShowFrame(true);
}

void WordCard::HearExit() {
    if (!LetterTrayLink::Press || IgnoresTouches() || LetterTrayLink::FirstEntry() == this) return;
    // If the next card was entered before this exit arrives, it is already the second entry and
    // must not be cleared.
    if (LetterTrayLink::SecondEntry == this) LetterTrayLink::SecondEntry = nullptr;
    ShowFrame(false);
}

bool WordCard::IgnoresTouches() const { return isComplete || disableGesture() || Lock; }

void WordCard::ShowFrame(bool shown) { frame->node().SetActive(shown); }

}  // namespace lexmoor

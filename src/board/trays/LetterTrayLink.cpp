/*
 * Follows a drag between two cards and judges the pair when the pointer is lifted. The cards set
 * the two static entries, OnUpdate stretches the line from the first one while the pointer is
 * down, and Judge ends in Correct, Mistake or a plain ClearSelect. Whatever the verdict, the
 * selection is cleared.
 */
#include "board/trays/LetterTrayLink.h"

#include <cmath>
#include <numbers>

#include "engine/PointerInput.h"
#include "matching/MatchedWordHandler.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordCard.h"
#include "matching/lines/LinesControllerLink.h"
#include "play/GameEventController.h"
#include "shell/sound/SoundManager.h"

namespace lexmoor {
namespace {

bool ArePartnersToJudge(const WordCard& first, const WordCard& second) {
    return first.isLeft != second.isLeft && !first.isComplete && !second.isComplete;
}

}  // namespace

void LetterTrayLink::SetFirstEntry(WordCard* card) {
    firstEntry_ = card;
    auto* tray = dynamic_cast<LetterTrayLink*>(Instance());
    if (!card || !tray || !tray->Line) return;
    tray->Line->SetActive(true).SetPosition(card->GetHolePos()).SetSizeDelta({0, kLineWidth});
}

void LetterTrayLink::OnUpdate() {
    const PointerInput& pointer = engine().Pointer();
    Press = pointer.IsDown();
    // Judged before the line is moved: Judge leaves no first entry, so FollowFinger does not run
    // for a drag that has just ended.
    if (pointer.WentUp()) Judge();
    if (FirstEntry() && Press) FollowFinger();
}

void LetterTrayLink::OnDisable() {
    LetterTray::OnDisable();
    ClearSelect();
    Press = false;
}

void LetterTrayLink::FollowFinger() {
    const WordCard* second = SecondEntry.Get();
    // The line snaps to the second card's hole when there is one, and otherwise ends at the
    // pointer.
    const Vec2 end =
        second && second != FirstEntry() ? second->GetHolePos() : rt->ToLocal(engine().Pointer().WorldPosition());
    // The line starts at its own position, so length and angle are enough: a dir of (30, 40) gives
    // a length of 50 at about 53 degrees.
    const Vec2 dir = end - Line->Position();
    Line->SetSizeDelta({dir.Length(), kLineWidth});
    Line->SetRotation(std::atan2(dir.y, dir.x) * 180 / std::numbers::pi_v<float>);
}

void LetterTrayLink::Judge() {
    WordCard* first = FirstEntry();
    WordCard* second = SecondEntry.Get();
    // Such a drag is dropped without a sound or a shake.
    if (!first || !second || first == second || !ArePartnersToJudge(*first, *second)) return ClearSelect();
    if (first->Index == second->Index) return Correct();
    Mistake();
}

void LetterTrayLink::Correct() {
    WordCard& first = *FirstEntry();
    WordCard& second = *SecondEntry;
    const Text word = first.isLeft ? first.word : second.word;
    sound().PlayAudioEffect("word_right");
    MatchedWordHandler::AddWord(word);

    first.Complete();
    // Handles are captured because the selection is cleared below and the tray or a card may be
    // gone by then. Without them no rope is made, but the event is still sent.
    second.Complete([ropes = lcl, first = Handle(&first), second = Handle(&second)] {
        if (ropes && first && second) ropes->CreateRope(*first, *second);
        bus().afterAddWordAnimation();
    });
    PickupedLetterHandler::onPickupNewLevelWord(word);
    ClearSelect();
}

void LetterTrayLink::Mistake() {
    sound().PlayAudioEffect("word_wrong");
    FirstEntry()->Wrong();
    SecondEntry->Wrong();
    ClearSelect();
}

// Copes with either entry missing. OnDisable needs it too, since the entries are static and would
// outlast the tray.
void LetterTrayLink::ClearSelect() {
    if (WordCard* first = FirstEntry()) first->Reset();
    if (SecondEntry) SecondEntry->Reset();
    SecondEntry = nullptr;
    firstEntry_ = nullptr;
    if (Line) Line->SetActive(false);
}

}  // namespace lexmoor

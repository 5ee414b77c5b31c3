/*
 * Filters raw touches for the board's cells and carries the steps they share. HearPress and
 * HearEnter drop touches on disabled cells and barriers, then call OnPress or OnEnter, where a
 * derived cell decides what to do. SelectWord and TryUnSelectWord raise bus events;
 * PickupedLetterHandler changes the pick and calls back Select or Cancel for the look. A single
 * flag switches touches off for interruptions and timed pauses alike.
 */
#include "matching/WordGestureReceiver.h"

#include "board/layout/LetterLayout.h"
#include "data/ColorConfig.h"
#include "data/GameData.h"
#include "engine/Collider.h"
#include "engine/PointerInput.h"
#include "engine/ui/Label.h"
#include "matching/GestureController.h"
#include "matching/Interruptions.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/lines/LineColor.h"
#include "play/GameEventController.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/sound/SoundManager.h"

namespace lexmoor {
namespace {

/// By size class. The first is the daily board's.
constexpr std::array<float, LetterLayout::kSizeClasses> kFontSize{65, 140, 110, 100, 87, 75, 70, 65, 60, 55};

constexpr Vec2 kPunchPos{0, 10};
constexpr float kShakeSeconds = 1;
constexpr int kShakeVibrato = 5;

/// How long the Scroll board takes to move by its own height.
constexpr float kScrollSecondsPerBoard = 25;

}  // namespace

void WordGestureReceiver::OnWake() {
    if (!collider) return;
    collider->onPress.Add(this, &WordGestureReceiver::HearPress);
    collider->onEnter.Add(this, &WordGestureReceiver::HearEnter);
}

void WordGestureReceiver::OnEnable() {
    // Clears whatever an earlier disable left on the flag.
    EnableButton();
    FollowInterruptions(*this, GameData::CurrentMode(), {guide::kFirstEnterGame1, guide::kLinkMode},
                        [this](bool interrupted) { SetState(interrupted); });
}

void WordGestureReceiver::DisableButtonFor(float seconds) {
    SetState(true);
    CallLater("EnableButton", seconds, &WordGestureReceiver::EnableButton);
}

void WordGestureReceiver::HearPress() {
    if (disableGesture_ || isBarrier || engine().Pointer().IsOverUi()) return;
    // Set once the checks are passed: a press on a barrier or on the interface does not arm
    // HearEnter for the other cells.
    if (GestureController* gesture = GestureController::Instance()) gesture->Pressed = true;
    OnPress();
}

void WordGestureReceiver::HearEnter() {
    const GestureController* gesture = GestureController::Instance();
    if (!disableGesture_ && !isBarrier && gesture && gesture->Pressed) OnEnter();
}

void WordGestureReceiver::Init(char16_t key, bool isFiller) {
    character = key;
    isRandLetter = isFiller;
    unused = isComplete = didAddToList = false;
    HintColorIndex.clear();

    const float side = LetterLayout::KeySize();
    node().SetSize({side, side});
    // Reaches the cell's edges; WordGestureReceiverTwist narrows it afterwards.
    collider->SetRadius(side / 2);
    letterText->SetText(Text(1, ToUpper(key))).SetFontSize(kFontSize[LetterLayout::LineSizeIndex()]).SetColor(kInk);
}

void WordGestureReceiver::Select() {
    if (letterText) letterText->SetColor(kWhite);
}

void WordGestureReceiver::Cancel() {
    // A cell greyed by SetUnusedState goes back to grey, so dropping a swipe does not undo it.
    if (letterText) letterText->SetColor(unused ? ColorConfig::gray : kInk);
}

void WordGestureReceiver::SelectWord() {
    // The event comes first because the note is named after the pick's new size: the third letter
    // plays "letter3".
    bus().onAddWord(*this);
    PlayPickNote();
}

void WordGestureReceiver::TryUnSelectWord() {
    bus().onRemoveAnchorPoint();
    PlayPickNote();
}

void WordGestureReceiver::PlayPickNote() {
    sound().PlayAudioEffect(Format("letter{0}", PickupedLetterHandler::Instance()->pickupedWords.size()));
}

void WordGestureReceiver::ChooseLineColor() const {
    if (HintColorIndex.empty()) return LineColor::RegainColor();
    LineColor::ColorIndex = HintColorIndex.back();
}

bool WordGestureReceiver::SetUnusedState() {
    if (!isRandLetter || isComplete) return false;
    unused = true;
    letterText->SetColor(ColorConfig::gray);
    return true;
}

void WordGestureReceiver::ResetHintColor() {
    if (!HintColorIndex.empty()) HintColorIndex.pop_back();
}

Tween WordGestureReceiver::RearrangeLetter(float seconds) {
    return Animate().RotateBy(node(), -180, seconds).SetEase(Ease::Linear);
}

void WordGestureReceiver::Shake() {
    // A shake under way is left to finish. It moves the label alone, so the cell's own position
    // holds still.
    if (shake_.IsActive()) return;
    shake_ =
        Animate().PunchPosition(letterText->node(), kPunchPos, kShakeSeconds, kShakeVibrato, 0).SetEase(Ease::InBounce);
}

bool WordGestureReceiver::isVisible(float scrollSeconds) const {
    const int rows = LetterLayout::MaxRow;
    const float secondsPerRow = kScrollSecondsPerBoard / rows;
    // With 10 rows a row takes 2.5 seconds, so a cell at `point.y` 3 is visible from 10 to 32.5
    // seconds, both ends included.
    return scrollSeconds >= secondsPerRow * (point.y + 1) && scrollSeconds <= secondsPerRow * (point.y + rows);
}

}  // namespace lexmoor

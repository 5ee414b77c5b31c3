/*
 * Lets a wheel letter join the pick at a touch or step the pick back, and shows a disc behind it
 * while it is picked. Press and enter both lead to Toggle, which goes by `didAddToList`; the
 * handler clears that flag when it releases the cell.
 */
#include "matching/WordGestureReceiverCross.h"

#include "data/ColorConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/GameEventController.h"

namespace lexmoor {
namespace {

constexpr float kDiscStartScale = 0.7f;
constexpr float kDiscGrowSeconds = 0.16f;

}  // namespace

void WordGestureReceiverCross::Init(char16_t key, bool /*isFiller*/) {
    character = key;
    didAddToList = false;
    letterText->SetText(Text(1, ToUpper(key)));
    wordBackground->SetColor(ColorConfig::currentSeriesColor());
    Cancel();
}

void WordGestureReceiverCross::Select() {
    letterText->SetColor(ColorConfig::currentSeriesTextColor());
    Node& disc = wordBackground->node().SetActive(true).SetScale(kDiscStartScale);
    Animate().ScaleTo(disc, 1, kDiscGrowSeconds).SetEase(Ease::OutBack);
}

void WordGestureReceiverCross::Cancel() {
    letterText->SetColor(textColorIsBlack ? kInk : kWhite);
    KillTweens(wordBackground->node().SetActive(false));
}

void WordGestureReceiverCross::SelectWord() {
    WordGestureReceiver::SelectWord();
    bus().onAddAnchorPoint(node().LocalPosition(), false);
}

void WordGestureReceiverCross::TryUnSelectWord() {
    // With one letter picked, neither the event nor the note goes out.
    if (PickupedLetterHandler::Instance()->GetLastButOnePickLetter()) WordGestureReceiver::TryUnSelectWord();
}

void WordGestureReceiverCross::Toggle() {
    // The last letter goes, whichever picked one is touched: with C-A-T, touching C leaves C-A.
    if (didAddToList) return TryUnSelectWord();
    didAddToList = true;
    SelectWord();
}

}  // namespace lexmoor

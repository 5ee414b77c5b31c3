/*
 * Drives the tutorial from two inputs, the confirmation button and the handler's correct-word
 * event, with `first` and the animation's active state telling which beat is running. The first
 * tap swaps the tip for the swipe, a correct word then ends the swipe and schedules the closing
 * tip, and the second tap destroys the node. Destruction undoes the coin highlight and the word
 * request, in whatever beat it comes.
 */
#include "play/tutorials/HideModeGuide.h"

#include "board/trays/LetterTray.h"
#include "data/LanguageService.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchArea.h"
#include "matching/PickupedLetterHandler.h"
#include "panels/hide/LetterGridLayoutHide.h"
#include "play/tutorials/GuideAnim.h"

namespace lexmoor {

void HideModeGuide::OnStart() {
    Content->SetText(
        LanguageService::GetStringByKey("HideGuide1", u"This is a Hidden Word! Find it and get bonus coins!"));
    HighlightCoins(true);
    PickupedLetterHandler::Instance()->onPickupCorrectWord.Add(this, &HideModeGuide::OnGuideWordAccepted);
    mask->SetEnabled(false);
}

void HideModeGuide::OnDestroy() {
    HighlightCoins(false);
    // Covers a guide destroyed in mid-swipe; the handler itself may already be gone.
    if (PickupedLetterHandler* pick = PickupedLetterHandler::Instance()) pick->RequestMatchWord.clear();
}

void HideModeGuide::HighlightCoins(bool high) const {
    if (auto* panel = dynamic_cast<LetterGridLayoutHide*>(LetterGridLayout::Instance()))
        panel->SetGuideCoinHighLight(high);
}

void HideModeGuide::OnGotItBtnClick() {
    if (!first) {
        node().SetActive(false);
        return node().Destroy();
    }
    first = false;
    TipPanel->SetActive(false);
    HighlightCoins(false);
    anim->node().SetActive(true);
    // With no word to swipe, the closing tip follows at once.
    if (!anim->framed) {
        anim->node().SetActive(false);
        SetTip();
    }
}

void HideModeGuide::OnGuideWordAccepted() {
    // A correct word counts only during the swipe, not while a tip is up.
    if (first || !anim->node().IsActive()) return;
    anim->node().SetActive(false);
    PickupedLetterHandler::Instance()->RequestMatchWord.clear();
    CallLater("SetTip", kTipDelay, &HideModeGuide::SetTip);
    LetterTray::CloseAll();
    mask->SetEnabled(true);
}

void HideModeGuide::SetTip() {
    Content->SetText(
        LanguageService::GetStringByKey("HideGuide3", u"See? Other words can help to find the Hidden Word!"));
    TipPanel->SetActive(true);
}

}  // namespace lexmoor

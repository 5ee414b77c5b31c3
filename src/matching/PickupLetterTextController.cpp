/*
 * Shows the picked letters in a bubble and then plays the outcome of the pick.
 * PickupedLetterHandler's events drive it: each change of letters redraws the bubble, a new word
 * fades it out, and a repeated or wrong word switches on its animation. Each outcome leaves a
 * delayed ResetPickupWord behind, so whatever comes next goes through StopAnimation first. Popups,
 * leaving the screen and most tutorials clear the bubble at once.
 */
#include "matching/PickupLetterTextController.h"

#include "data/ColorConfig.h"
#include "data/LanguageService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/lines/LineColor.h"
#include "play/PlayEvents.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

constexpr float kFadeSeconds = 0.09f;
// Slightly longer than the fade, because clearing kills the fade and sets the alpha back to 1.
constexpr float kClearAfterFade = 0.1f;
constexpr float kClearAfterAnimation = 0.5f;

bool HasWheel(Mode mode) { return mode == Mode::Connect || mode == Mode::Cross; }

}  // namespace

void PickupLetterTextController::OnStart() {
    using Self = PickupLetterTextController;
    const auto showRepeat = [this] { PlayAndClear(*correctAnimation); };

    PickupedLetterHandler& handler = *PickupedLetterHandler::Instance();
    handler.onPickupWordChange.Add(this, &Self::UpdatePickupWord);
    handler.onPickupNewLevelWord.Add(this, &Self::PickupCorrectWord);
    handler.onPickupNewDictionaryWord.Add(this, &Self::PickupCorrectWord);
    handler.onPickupExistedDictionaryWord.Add(this, showRepeat);
    handler.onPickupExistedLevelWord.Add(this, showRepeat);
    handler.onPickupWrongWord.Add(this, [this] { PlayAndClear(*wrongAnimation); });

    PlayEvents::Of(mode_).onViewWillDisAppear.Add(this, &Self::ResetPickupWord);
    GuideViewController::Instance()->onGuideViewPresent.Add(this, &Self::onGuideViewPresent);
    GuideViewController::Instance()->onGuideViewDismiss.Add(this, &Self::onGuideViewDismiss);
    UIViewController::Instance()->onPopupViewOnScreen.Add(this, &Self::ResetPickupWord);
}

void PickupLetterTextController::UpdatePickupWord(const Text& letters) {
    // On a wheel the colours come from the current series; on other boards the bubble matches the
    // line.
    textBackground->SetColor(HasWheel(mode_) ? ColorConfig::currentSeriesColor() : LineColor::GetColorNoAlpha());
    pickupLetterText->SetColor(HasWheel(mode_) ? ColorConfig::currentSeriesTextColor() : kWhite);
    SetPickupWord(ToUpper(letters));
}

void PickupLetterTextController::SetPickupWord(Text word) {
    StopAnimation();
    pickupWord_ = std::move(word);
    // Only the label gets the converted text; pickupWord_ keeps the letters as they were picked,
    // in upper case.
    pickupLetterText->SetText(LanguageService::ArabicText(pickupWord_));
    PickupLetterTray->SetActive(!pickupWord_.empty());
    // A fade for the word before may have left the bubble partly or fully transparent.
    canvasGroup->SetAlpha(1);
}

void PickupLetterTextController::StopAnimation() {
    // A clear still waiting from the last word, up to half a second away, would otherwise wipe
    // letters that the player has picked since.
    CancelCall("ResetPickupWord");
    KillTweens(*canvasGroup);
    correctAnimation->SetActive(false);
    wrongAnimation->SetActive(false);
}

void PickupLetterTextController::PickupCorrectWord() {
    StopAnimation();
    Animate().FadeTo(*canvasGroup, 0, kFadeSeconds);
    CallLater("ResetPickupWord", kClearAfterFade, &PickupLetterTextController::ResetPickupWord);
}

void PickupLetterTextController::PlayAndClear(Node& animation) {
    StopAnimation();
    // The letters stay in view beside the animation until the delayed call clears both.
    animation.SetActive(true);
    CallLater("ResetPickupWord", kClearAfterAnimation, &PickupLetterTextController::ResetPickupWord);
}

void PickupLetterTextController::onGuideViewPresent(std::string_view type) {
    if (type == guide::kFirstEnterGame1) {
        // This tutorial has the player swipe, so the bubble is lifted over its shade.
        node().GetOrAdd<Canvas>().SetSortingOrder(guide::kLiftedOrder);
    } else if (!type.empty()) {
        ResetPickupWord();
    }
}

void PickupLetterTextController::onGuideViewDismiss(std::string_view type) {
    // The canvas is there only for the lift; without it the bubble sorts with its surroundings
    // again.
    if (type == guide::kFirstEnterGame1) node().Remove(node().Get<Canvas>());
}

}  // namespace lexmoor

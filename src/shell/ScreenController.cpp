/*
 * Runs the two fades of a screen. Each step kills the tween in progress before it acts, so a
 * screen that is called back halfway through its fade-out turns round, and the deactivation at the
 * end of the old fade doesn't follow.
 */
#include "shell/ScreenController.h"

#include "engine/ui/Canvas.h"

namespace lexmoor {

void ScreenController::ViewWillAppear() {
    FadeIn();
    onViewWillAppear();
}

void ScreenController::ViewWillDisappear() {
    FadeOut();
    onViewWillDisAppear();
}

void ScreenController::FadeIn(float delay) {
    fade_.Kill();
    // Touches count from the start of the fade, and of its delay, not from the end.
    ViewCanvasGroup->SetTakesTouches(true);
    fade_ = Animate().FadeTo(*ViewCanvasGroup, 1, fadeInDuration).SetDelay(delay).OnComplete([this] { ShowAtOnce(); });
}

void ScreenController::FadeOut() {
    fade_.Kill();
    ViewCanvasGroup->SetTakesTouches(false);
    fade_ = Animate().FadeTo(*ViewCanvasGroup, 0, fadeOutDuration).OnComplete([this] { HideAtOnce(); });
}

void ScreenController::ShowAtOnce() {
    fade_.Kill();
    ViewCanvasGroup->SetAlpha(1);
    ViewCanvasGroup->SetTakesTouches(true);
    canvas->SetSortingOrder(kShownOrder);
    OnShown();
}

void ScreenController::HideAtOnce() {
    fade_.Kill();
    ViewCanvasGroup->SetAlpha(0);
    canvas->SetSortingOrder(kLeftOrder);
    OnHidden();
    // Last, so that `OnHidden` still finds the root active.
    CanvasObject->SetActive(false);
}

}  // namespace lexmoor

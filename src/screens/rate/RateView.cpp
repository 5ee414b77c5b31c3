/*
 * Collects a star rating and acts on it. `SetStarNumber` records the choice, and `Submit` either
 * shakes the stars when none is chosen, opens the store page for the top rating, or starts the
 * feedback mail. `OnOpen` resets all of this, so an earlier choice does not carry over.
 */
#include "screens/rate/RateView.h"

#include "engine/ui/Image.h"
#include "services/InviteToGooglePlay.h"
#include "services/SupportMail.h"
#include "shell/GUIEventHandler.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/SequenceAnimations.h"

namespace lexmoor {

void RateView::OnOpen() {
    didSelectStar_ = false;
    rateStar_ = 0;
    for (Image* image : starImages) image->SetPicture(noStar);
    mainViewObj->SetActive(true);
    waitASecondObj->SetActive(false);
}

void RateView::SetStarNumber(int idx) {
    if (idx < 0 || idx >= kStarCount) return;
    didSelectStar_ = true;
    // Lights every star up to the chosen one: index 2 lights the first three.
    for (int index = 0; index < kStarCount; ++index) starImages[index]->SetPicture(index <= idx ? star : noStar);
    rateStar_ = idx;
}

void RateView::Submit() {
    if (IsClosing()) return;
    if (!didSelectStar_) return ShakeStars();

    GUIEventHandler::Instance()->onRateCompleted();
    if (rateStar_ == kStarCount - 1) {
        InviteToGooglePlay::rtUs();
        return CloseView();
    }
    AskForFeedback();
}

void RateView::ShakeStars() {
    // All stars shake together, so the last one tells whether a shake is running. A second tap
    // then neither restarts it nor sets another timer.
    if (starRotationController.back()->IsEnabled()) return;
    for (GUIRotateSeqenceAnimation* shake : starRotationController) shake->SetEnabled(true);
    CallLater("TrunOffSkakeStars", kShakeSeconds, &RateView::TrunOffSkakeStars);
}

void RateView::TrunOffSkakeStars() {
    for (GUIRotateSeqenceAnimation* shake : starRotationController) shake->SetEnabled(false);
}

/// The panel leaves the picture first. The wait for the screenshot is bounded, and the mail then goes without it.
void RateView::AskForFeedback() {
    mainViewObj->SetActive(false);
    // The callbacks may run after this view is gone, so they test the handle before touching it.
    // The mail is sent either way.
    const Handle<RateView> self = this;
    UIViewController::Instance()->HandleSendEmail(
        {},
        [self] {
            if (self) self->waitASecondObj->SetActive(true);
        },
        [self] {
            SupportMail::SendFeedback();
            if (!self) return;
            self->waitASecondObj->SetActive(false);
            self->CloseView();
        });
}

}  // namespace lexmoor

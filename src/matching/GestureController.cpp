/*
 * Turns pointer input into event bus calls for the board. While the finger is down, OnUpdate
 * reports its position each frame in targetRect's space, and Release announces the lift. Both stay
 * silent while disableGesture is set, which interruptions and DisableButtonFor do.
 */
#include "matching/GestureController.h"

#include "engine/PointerInput.h"
#include "matching/Interruptions.h"
#include "play/GameEventController.h"
#include "play/tutorials/GuideViewController.h"

namespace lexmoor {

void GestureController::OnEnable() {
    BecomeInstance();
    // Interruptions are not followed while this is disabled, so a flag left from before has to be
    // cleared here.
    EnableButton();
    FollowInterruptions(*this, mode_, {guide::kFirstEnterGame1, guide::kHideMode},
                        [this](bool interrupted) { disableGesture = interrupted; });
    // Not polled: a quick player lifts the finger and presses again within one frame.
    engine().Pointer().onDown.AddWhileEnabled(this, &GestureController::Press);
    engine().Pointer().onUp.AddWhileEnabled(this, &GestureController::Release);
}

void GestureController::DisableButtonFor(float seconds) {
    disableGesture = true;
    CallLater("EnableButton", seconds, &GestureController::EnableButton);
}

void GestureController::Press() {
    if (!disableGesture && !engine().Pointer().IsOverUi()) Pressed = true;
}

void GestureController::OnUpdate() {
    if (disableGesture || !engine().Pointer().IsDown()) return;
    bus().onUpdateLastAnchorPoint(targetRect->ToLocal(engine().Pointer().WorldPosition()));
}

void GestureController::Release() {
    // Cleared even when gestures are disabled, or the press would seem to last after the finger
    // has gone.
    Pressed = false;
    if (!disableGesture) bus().FingerLeftScreen();
}

}  // namespace lexmoor

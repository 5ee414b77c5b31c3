/*
 * Pops a button in and out after a delay by activating one of two animation nodes. Each step
 * switches the other node off first, since both scale the same face.
 */
#include "screens/PopButton.h"

namespace lexmoor {

void PopButton::AppearAfter(float delay) {
    Settle();
    face->SetScale(0);
    CallLater("Appear", delay, &PopButton::Appear);
}

void PopButton::DisappearAfter(float delay) {
    // A button sent away before its turn must not pop in later.
    CancelCall("Appear");
    CallLater("Disappear", delay, &PopButton::Disappear);
}

void PopButton::Settle() {
    CancelAllCalls();
    appearAnimationObject->SetActive(false);
    disappearAnimationObject->SetActive(false);
    face->SetScale(1);
}

void PopButton::Appear() {
    disappearAnimationObject->SetActive(false);
    appearAnimationObject->Reactivate();
}

void PopButton::Disappear() {
    appearAnimationObject->SetActive(false);
    disappearAnimationObject->Reactivate();
}

}  // namespace lexmoor

#include "matching/WordGestureReceiverNormal.h"

#include "engine/ui/Label.h"
#include "matching/GUILinePath.h"

namespace lexmoor {

void WordGestureReceiverNormal::Init(char16_t key, bool isFiller) {
    WordGestureReceiver::Init(key, isFiller);
    letterText->node().SetActive(!isBarrier);
    BarrierImage->SetActive(isBarrier);
}

void WordGestureReceiverNormal::OnPress() {
    ChooseLineColor();
    Shake();
    GUILinePath::Instance()->TouchDown(point);
}

void WordGestureReceiverNormal::OnEnter() {
    Shake();
    GUILinePath::Instance()->TouchMove(point);
}

}  // namespace lexmoor

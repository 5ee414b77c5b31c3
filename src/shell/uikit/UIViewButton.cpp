/*
 * Subscribes to the touch area's pointer events at start and turns them into image visibility and
 * a scale animation. A press shows the image at once or through a delayed call, which is known by
 * name. The release cancels that call by the same name and hides the image.
 */
#include "shell/uikit/UIViewButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/TouchArea.h"

namespace lexmoor {
namespace {

constexpr float kHoldSeconds = 0.3f;
constexpr float kPunchScale = 1.25f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.25f;

}  // namespace

void UIViewButton::OnStart() {
    TouchArea& area = node().GetOrAdd<TouchArea>();
    area.onPointerDown.Add(this, &UIViewButton::PointerDown);
    area.onPointerUp.Add(this, &UIViewButton::PointerUp);
    // Read once at start, so changing the flag later has no effect.
    if (ScaleWhenPointerClick) area.onClick.Add(this, &UIViewButton::PointerClick);
}

void UIViewButton::PointerDown() {
    if (!DelayShowPointerDownImage) return ShowPointerDownImage();
    CallLater("ShowPointerDownImage", kHoldSeconds, &UIViewButton::ShowPointerDownImage);
}

void UIViewButton::ShowPointerDownImage() {
    if (pointerDownImage) pointerDownImage->SetEnabled(true);
}

void UIViewButton::PointerUp() {
    // Without this, a release before 0.3 seconds would hide the image first and the pending call
    // would then show it.
    CancelCall("ShowPointerDownImage");
    if (pointerDownImage) pointerDownImage->SetEnabled(false);
}

void UIViewButton::PointerClick() {
    Animate()
        .Sequence()
        .Append(Animate().ScaleTo(node(), kPunchScale, kGrowSeconds))
        .Append(Animate().ScaleTo(node(), 1, kShrinkSeconds));
}

}  // namespace lexmoor

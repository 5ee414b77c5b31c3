/*
 * Plays a gift box's part once one is picked: the chosen box flashes, swells and slides to the
 * middle, and the others fade away and destroy themselves. Its two events tell the owner first of
 * the choice and then of the arrival.
 */
#include "screens/gift/DailyRewardBox.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace lexmoor {
namespace {

constexpr float kFlashAlpha = 0.18f;
constexpr float kBeatSeconds = 0.15f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kAbandonSeconds = 0.35f;
constexpr float kFadeOutSeconds = 0.3f;

}  // namespace

void DailyRewardBox::Select() {
    // Raised first, because the owner must have recorded this box before `onOpenGiftBox` fires.
    onSelectSelfAsDailyReward(*this);
    btn->SetInteractable(false);
    node().Remove(scaleAnimation);

    const Animator animate = Animate();
    animate.FadeTo(*giftBoxMask, kFlashAlpha, 0.05f);
    animate.FadeTo(*giftBoxMask, 0, 0.1f).SetDelay(kBeatSeconds);
    // The scaling ends at 0.6 s and the slide at 0.65 s, so the box opens just after its swell.
    animate.Sequence()
        .Append(animate.ScaleTo(node(), 1, kBeatSeconds))
        .Append(animate.ScaleTo(node(), 0.9f, kBeatSeconds))
        .Append(animate.ScaleTo(node(), 1.2f, 2 * kBeatSeconds));
    animate.MoveXTo(node(), 0, kSlideSeconds).SetDelay(kBeatSeconds).OnComplete([this] {
        rotateAnimation->SetEnabled(true);
        onOpenGiftBox();
    });
}

void DailyRewardBox::Abandon() {
    btn->SetInteractable(false);
    Vanish(kAbandonSeconds);
}

void DailyRewardBox::FadeOut() { Vanish(kFadeOutSeconds); }

void DailyRewardBox::Vanish(float seconds) {
    Animate().FadeTo(*canvasGroup, 0, seconds).OnComplete([this] { node().Destroy(); });
}

}  // namespace lexmoor

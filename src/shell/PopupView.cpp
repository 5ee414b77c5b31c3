/*
 * Runs a popup through opening and closing. Enabling the node starts the opening and pushes it on
 * the HUD's stack; an accepted close leaves the stack at once, but the node stays active until the
 * closing motion ends and deactivates it. `closing_` keeps the two ways out, a close and a plain
 * deactivation, from leaving the stack twice.
 */
#include "shell/PopupView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

constexpr float kClosedScale = 0.7f;

bool AnyPopupIsOpen() { return !UIViewController::Instance()->PresendingViews().empty(); }

}  // namespace

void PopupView::CloseView() {
    if (AcceptsClose()) Dismiss();
}

void PopupView::Dismiss() {
    if (closing_ || !IsRunning()) return;
    closing_ = true;  // First, because the stack answers by asking it to close.
    OnClose();
    LeaveStack();
    PlayClosing(AnyPopupIsOpen());
}

void PopupView::OnEnable() {
    closing_ = false;
    // Asked before the push, as `Dismiss` asks after leaving the stack, so that the popup does not
    // count itself.
    PlayOpening(AnyPopupIsOpen());
    OnOpen();
    UIViewController::Instance()->PushViewToPresendingStack(node());
}

void PopupView::OnDisable() {
    motion_.Kill();
    // Already true when `Dismiss` came first. Otherwise the node was deactivated from outside and
    // has yet to leave the stack.
    if (!std::exchange(closing_, true)) LeaveStack();
    OnClosed();
}

void PopupView::LeaveStack() {
    if (auto* hud = UIViewController::Instance()) hud->PopPresendingViewMatchGameObject(node());
}

// The popup underneath goes and comes back at once with its shadow. Ours changes places with that, or the screen would
// flash.

void PopupView::PlayOpening(bool overAnother) {
    const float seconds = timing_.openSeconds;
    motion_ = Animate().Sequence().AppendInterval(seconds);
    if (BackgroundShadow) {
        BackgroundShadow->SetAlpha(overAnother ? kShadowAlpha : 0);
        motion_.Insert(0, Animate().FadeTo(*BackgroundShadow, kShadowAlpha, seconds));
    }
    if (panel) {
        CanvasGroup& group = panel->GetOrAdd<CanvasGroup>();
        group.SetAlpha(0);
        // Closing turned touches off, and the same node may be opened again.
        group.SetTakesTouches(true);
        motion_.Insert(0, Animate().FadeTo(group, 1, seconds / 2));
        motion_.Insert(0, Animate().ScaleTo(panel->SetScale(kClosedScale), 1, seconds).SetEase(Ease::OutBack));
    }
}

void PopupView::PlayClosing(bool overAnother) {
    const float seconds = timing_.closeSeconds;
    // An opening still under way would fight over the same alpha and scale.
    motion_.Kill();
    motion_ = Animate().Sequence().AppendInterval(seconds).OnComplete([this] { node().SetActive(false); });
    if (BackgroundShadow) {
        if (overAnother) BackgroundShadow->SetAlpha(0);
        motion_.Insert(0, Animate().FadeTo(*BackgroundShadow, 0, seconds));
    }
    if (panel) {
        CanvasGroup& group = panel->GetOrAdd<CanvasGroup>();
        group.SetTakesTouches(false);
        motion_.Insert(0, Animate().FadeTo(group, 0, seconds).SetEase(Ease::InQuad));
        motion_.Insert(0, Animate().ScaleTo(*panel, kClosedScale, seconds).SetEase(Ease::InBack));
    }
}

}  // namespace lexmoor

/*
 * Gives tutorial views their shared behaviour: announcing themselves, closing, lifting controls
 * over the dimmer and finding their place on the screen. Enabling or disabling a view sends its
 * type name through `GuideViewController` and can move the popup behind it. The placing parts work
 * from the current bounds of the toolbar, top bar, banner or target.
 */
#include "play/tutorials/GuideViewScript.h"

#include "engine/ui/Canvas.h"
#include "play/tutorials/GuideViewController.h"
#include "services/ADClient.h"
#include "shell/hud/UIViewAnimatableButton.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/ScreenFit.h"

namespace lexmoor {

void GuideViewScript::OnEnable() {
    GuideViewController::Instance()->GuideViewPresent(guideViewType);
    if (HidePopViewOnEnable) UIViewController::Instance()->HideForegroundPopView();
}

void GuideViewScript::OnDisable() {
    if (GuideViewController* guides = GuideViewController::Instance()) guides->GuideViewDismiss(guideViewType);
    if (UIViewController* hud = UIViewController::Instance(); hud && ShowPopViewOnDisable) hud->ShowForegroundPopView();
}

void TipsView::GotIt() {
    // Deactivating runs `OnDisable`, so the dismissal is announced before the node is destroyed.
    node().SetActive(false);
    node().Destroy();
}

void FirstEnterGameGuideView::OnStart() { ExpandView::SetRect(node().SetAnchors({0, 0}, {1, 1}), 0, 0, 0, 0); }

void Guide::SetCanvas(Node& object, int sortingOrder) { object.GetOrAdd<Canvas>().SetSortingOrder(sortingOrder); }

// Removes the canvas instead of restoring an earlier order, so the lift suits objects without a
// canvas of their own.
void Guide::CancelCanvas(Node& object) { object.Remove(object.Get<Canvas>()); }

void GuideBannerRise::OnStart() {
    ADClient& ads = *ADClient::Instance();
    if (ads.ShouldShowBannerAD()) node().SetPosition(node().Position() + Vec2{0, ads.UIBannerAdHeight()});
}

namespace {

/// Between the tip and what it keeps clear of, in the units of the tip's parent.
constexpr float kTipGap = 30;

}  // namespace

void TipPlacement::KeepClearOf(const Rect& spot) {
    spot_ = spot;
    Place();
}

void TipPlacement::Place() {
    const UIViewController* hud = UIViewController::Instance();
    const Node* parent = node().Parent();
    if (!hud || !parent) return;
    const auto inParent = [parent](const Rect& world) {
        return Rect::Between(parent->ToLocal(world.min), parent->ToLocal(world.max));
    };
    // The bonus button keeps its place in the toolbar's row on every screen, and the coins theirs in the top bar.
    const float toolbarTop = inParent(hud->GetBonusBtnTran().WorldBounds()).max.y;
    const float topBar = inParent(hud->ButtonAnimationController[hud::kCoins]->node().WorldBounds()).min.y;
    const float height = node().Size().y;

    float bottom = toolbarTop + kTipGap;
    if (spot_) {
        const Rect spot = inParent(*spot_);
        const float aboveSpot = spot.max.y + kTipGap;
        // With the toolbar's top at 200, a tip 100 high reaches 330, or 360 with its gap. A spot
        // from 300 to 500 is in the way, so the tip moves to 530 if the top bar starts at 660 or
        // higher, and else stays at 230.
        if (bottom + height + kTipGap > spot.min.y && aboveSpot + height + kTipGap <= topBar) bottom = aboveSpot;
    }
    const float lowest = node().LocalPosition().y + node().LocalRect().min.y;
    // Moves by the distance from the present lower edge, so a repeated call with nothing changed
    // adds nothing.
    node().SetLocalPosition(node().LocalPosition() + Vec2{0, bottom - lowest});
}

void GuideMirror::Follow() {
    if (!target || !node().Parent()) return;
    // The target's transform as seen from this node's parent, so the two may hang under different
    // parents. A target at world scale 2 with the parent at 0.5 gives a scale of 4.
    const Affine here = node().Parent()->LocalToWorld().Inverse() * target->LocalToWorld();
    node()
        .SetAnchor(anchor::kCentre)
        .SetPivot(target->Pivot())
        .SetSize(target->Size())
        .SetScale({here.xAxis.Length(), here.yAxis.Length()})
        .SetRotation(here.xAxis.Angle())
        .SetLocalPosition(here.origin);
}

}  // namespace lexmoor

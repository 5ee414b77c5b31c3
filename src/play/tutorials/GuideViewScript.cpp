#include "play/tutorials/GuideViewScript.h"

#include "engine/ui/Canvas.h"
#include "play/tutorials/GuideViewController.h"
#include "services/ADClient.h"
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
    node().SetActive(false);
    node().Destroy();
}

void FirstEnterGameGuideView::OnStart() { ExpandView::SetRect(node().SetAnchors({0, 0}, {1, 1}), 0, 0, 0, 0); }

void Guide::SetCanvas(Node& object, int sortingOrder) { object.GetOrAdd<Canvas>().SetSortingOrder(sortingOrder); }

void Guide::CancelCanvas(Node& object) { object.Remove(object.Get<Canvas>()); }

void GuideBannerRise::OnStart() {
    ADClient& ads = *ADClient::Instance();
    if (ads.ShouldShowBannerAD()) node().SetPosition(node().Position() + Vec2{0, ads.UIBannerAdHeight()});
}

void GuideMirror::Follow() {
    if (!target || !node().Parent()) return;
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

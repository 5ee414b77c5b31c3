/*
 * Opens views under a parent node and takes them away again. The three public ways to present
 * differ in where they find the parent and the template, and meet in Present, which shows a kept
 * view again or makes a new one. Grow then animates it if asked. The components at the end tie a
 * popup's enabling and disabling to the HUD's stack and to its shadow.
 */
#include "shell/uikit/GUIView.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "platform/Log.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

// Turns a call on a null view into a logged no-op for the functions that hide, destroy or shrink.
bool IsThere(const Node* view) {
    if (!view) LogError("gameobject cann't be null");
    return view != nullptr;
}

Node* Grow(Node& view, const GUIView::Presentation& how) {
    if (how.type == GUIView::presentType::directly) return &view;
    // A shrink still running from ScaleViewToZero would work against the growth, and at its end
    // could deactivate or destroy the view just shown.
    KillTweens(view);
    // The scale is set to 0 while the arguments are evaluated, so the tween starts from nothing.
    Animator(view.Life())
        .ScaleTo(view.SetScale(0), how.localScale, how.duration)
        .SetEase(how.ease)
        .SetUnscaledTime(how.ignoreTimeScale);
    return &view;
}

}  // namespace

Node* GUIView::Present(Node* parent, const NodeTemplate* build, const std::string& key, const Presentation& how,
                       bool addToSubviews) {
    // A kept view is answered before the parent and the template are checked, so neither has to
    // exist. It is not placed anew: the parent and the position in this request have no effect.
    if (addToSubviews && ContainView(key)) return Grow(subviews_.at(key)->SetActive(true), how);
    if (!parent || !build) {
        LogError(parent ? Format("There is no template \"{0}\"", key) : "targetTransformParent is null.");
        return nullptr;
    }

    // The node is named after the last part of the key: "Popups/Shop" gives "Shop". Without a
    // slash, rfind answers npos, which wraps to 0 when 1 is added, and the whole key is used.
    Node& view = parent->Instantiate(*build, key.substr(key.rfind('/') + 1));
    view.SetScale(how.localScale).SetLocalPosition(how.targetLocalPos);
    if (addToSubviews) AddSubview(key, view);
    return Grow(view, how);
}

Node* GUIView::PresentPopoverViewFormPath(std::string_view targetTransformParent, const std::string& objectPath,
                                          const Presentation& how, bool addToSubviews) {
    Node* parent = engine().SceneRoot().Find(targetTransformParent);
    return Present(parent, engine().FindTemplate(objectPath), objectPath, how, addToSubviews);
}

Node* GUIView::PresentPopoverViewFormGameObject(Node* targetObject, const std::string& objectPath,
                                                const Presentation& how) {
    return Present(targetObject, engine().FindTemplate(objectPath), objectPath, how, false);
}

Node* GUIView::PresentPopoverViewFormAssetBundle(std::string_view targetTransformParent, const AssetBundle& bundle,
                                                 const std::string& objectName, const Presentation& how,
                                                 bool addToSubviews) {
    // A name that the bundle lacks becomes a null template, which Present logs. The suffix keeps
    // "Shop" from a bundle apart from a packaged "Shop" in the shared map of subviews.
    const auto asset = bundle.find(objectName);
    return Present(engine().SceneRoot().Find(targetTransformParent), asset == bundle.end() ? nullptr : &asset->second,
                   Format("{0}_objAtBundle", objectName), how, addToSubviews);
}

void GUIView::AddSubview(const std::string& key, Node& rect) {
    if (!ContainView(key)) subviews_[key] = &rect;
}

// An entry whose view is gone counts as absent, so AddSubview may replace it and Present makes a
// new view.
bool GUIView::ContainView(const std::string& key) {
    const auto found = subviews_.find(key);
    return found != subviews_.end() && found->second;
}

void GUIView::HideTargetView(Node* TargetView) {
    if (IsThere(TargetView)) TargetView->SetActive(false);
}

void GUIView::DestroyTargetObject(Node* TargetView) {
    if (IsThere(TargetView)) TargetView->Destroy();
}

void GUIView::ScaleViewToZero(Node* viewToShow, float duration, Afterwards afterwards) {
    if (!IsThere(viewToShow)) return;
    const Tween shrink = Animator(viewToShow->Life()).ScaleTo(*viewToShow, 0, duration).OnComplete([=] {
        if (afterwards == Afterwards::Destroy) viewToShow->Destroy();
        if (afterwards == Afterwards::Deactivate) viewToShow->SetActive(false);
    });
    // Completing by hand runs the callback before this returns, so the view is already hidden or
    // destroyed for the caller. Negative durations take the same way.
    if (duration <= 0) shrink.Complete();
}

void GuiPopStackView::OnEnable() { UIViewController::Instance()->PushViewToPresendingStack(node()); }

// Disabling tolerates a missing controller, while enabling needs one.
void GuiPopStackView::OnDisable() {
    if (UIViewController* hud = UIViewController::Instance()) hud->PopPresendingViewMatchGameObject(node());
}

void GUIShadowViewController::OnEnable() {
    Animate().FadeTo(*BackgroundShadow, kShadowAlpha, kFadeSeconds);
    settingViewDisppearAnimationObject->SetActive(false);
    // The other trigger is switched off first, so that the way out and the way in do not play
    // together.
    settingViewAppearAnimationObject->Reactivate();
}

void GUIShadowViewController::CloseView() {
    // The node stays active for the half second of the fade, which leaves the closing animation
    // time to play.
    Animate().FadeTo(*BackgroundShadow, 0, kFadeSeconds).OnComplete([this] { node().SetActive(false); });
    settingViewAppearAnimationObject->SetActive(false);
    settingViewDisppearAnimationObject->Reactivate();
}

}  // namespace lexmoor

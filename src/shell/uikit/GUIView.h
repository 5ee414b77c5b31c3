#pragma once

#include <map>
#include <string>

#include "engine/Node.h"
#include "engine/ResetEachRun.h"
#include "shell/IPopupView.h"

namespace lexmoor {

class Image;

/// Puts views that are made from packaged templates on the screen, and takes them off again.
class GUIView {
public:
    enum class presentType { animation, directly };

    struct Presentation {
        Vec2 localScale{1, 1};
        Vec2 targetLocalPos;
        /// `animation` grows the view from nothing.
        presentType type = presentType::directly;
        float duration = 0;
        Ease ease = kDefaultEase;
        bool ignoreTimeScale = false;
    };

    /// Templates by name, held apart from the packaged ones.
    using AssetBundle = std::map<std::string, NodeTemplate, std::less<>>;

    /// Each answers the view, or logs and answers null when the parent or the template is missing. The parent's path
    /// is from the scene's root. With `addToSubviews` a second request shows the first one's view again.
    static Node* PresentPopoverViewFormPath(std::string_view targetTransformParent, const std::string& objectPath,
                                            const Presentation& how, bool addToSubviews = false);
    static Node* PresentPopoverViewFormGameObject(Node* targetObject, const std::string& objectPath,
                                                  const Presentation& how);
    static Node* PresentPopoverViewFormAssetBundle(std::string_view targetTransformParent, const AssetBundle& bundle,
                                                   const std::string& objectName, const Presentation& how,
                                                   bool addToSubviews = false);

    /// A key that a live view holds keeps that view.
    static void AddSubview(const std::string& key, Node& rect);
    static bool ContainView(const std::string& key);
    static void CleanSubviews() { subviews_.clear(); }

    static void HideTargetView(Node* TargetView);
    static void DestroyTargetObject(Node* TargetView);

    enum class Afterwards { Stay, Deactivate, Destroy };
    /// A duration of 0 does it all at once.
    static void ScaleViewToZero(Node* viewToShow, float duration, Afterwards afterwards);

private:
    static Node* Present(Node* parent, const NodeTemplate* build, const std::string& key, const Presentation& how,
                         bool addToSubviews);

    static inline std::map<std::string, Handle<Node>> subviews_;
    static inline const ResetEachRun reset_{subviews_};
};

/// Scales a view that was designed for one width to the width that it has.
class GUIViewScaler : public Component {
public:
    explicit GUIViewScaler(float designedWidth) : designedWidth_(designedWidth) {}

private:
    void OnStart() override { node().SetScale(node().Scale() * (node().Size().x / designedWidth_)); }

    float designedWidth_;
};

/// Puts a plain popup on the HUD's stack while it is enabled.
class GuiPopStackView : public Component, public IPopupView {
public:
    void CloseView() override {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A popup's dimming shadow and its way in and out: the two triggers play their animations as they are activated.
class GUIShadowViewController : public Component {
public:
    static constexpr float kShadowAlpha = 0.8f;
    static constexpr float kFadeSeconds = 0.5f;

    Handle<Image> BackgroundShadow;
    Handle<Node> settingViewAppearAnimationObject;
    Handle<Node> settingViewDisppearAnimationObject;

    /// Fades the shadow out, and deactivates the popup once it has gone.
    void CloseView();

private:
    void OnEnable() override;
};

}  // namespace lexmoor

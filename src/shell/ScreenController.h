#pragma once

#include "engine/Node.h"
#include "shell/IViewControllerDelegate.h"

namespace lexmoor {

class Canvas;
class CanvasGroup;

/// Fades a screen in and out. It lies on the screen's root, where the state machine finds it, and `AddScreen` wires
/// it. A screen with more to do overrides the two steps, and calls these or their pieces.
class ScreenController : public Component, public IViewControllerDelegate {
public:
    static constexpr int kShownOrder = 1;
    static constexpr int kLeftOrder = 0;

    Handle<CanvasGroup> ViewCanvasGroup;
    /// The screen's root. The switch activates it, and the end of the fade-out deactivates it.
    Handle<Node> CanvasObject;
    Handle<Canvas> canvas;
    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.5f;

    /// Each is raised as its fade begins.
    Event<> onViewWillAppear;
    Event<> onViewWillDisAppear;

    void ViewWillAppear() override;
    void ViewWillDisappear() override;

protected:
    /// Then the screen comes to the front.
    void FadeIn(float delay = 0);
    /// It takes no touches meanwhile. Then it goes to the back and is deactivated.
    void FadeOut();
    /// The ends of the two fades, without the wait.
    void ShowAtOnce();
    void HideAtOnce();

    virtual void OnShown() {}
    /// Just before the root is deactivated.
    virtual void OnHidden() {}

private:
    Tween fade_;
};

/// A screen's controller that others reach through `Instance`, which is null until the screen has woken.
template <class T, class Base = ScreenController>
class SingleScreen : public Base {
public:
    using Base::Base;

    static T* Instance() { return static_cast<T*>(instance_.Get()); }

protected:
    /// An override calls this one.
    void OnWake() override { instance_ = this; }

private:
    static inline Handle<Component> instance_;
};

}  // namespace lexmoor

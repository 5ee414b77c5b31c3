#pragma once

#include "engine/Node.h"
#include "shell/IPopupView.h"

namespace lexmoor {

class Image;

struct PopupTiming {
    float openSeconds = 0.3f;
    float closeSeconds = 0.3f;
    /// Off, a close is refused until the popup has finished opening.
    bool closesWhileOpening = true;
};

/// The base of the dialogs. Activating its node opens it: it goes on the HUD's stack, the screen dims and the panel
/// springs up. An accepted close takes it off the stack, plays that backwards and deactivates the node.
class PopupView : public Component, public IPopupView {
public:
    static constexpr float kShadowAlpha = 0.8f;

    explicit PopupView(PopupTiming timing = {}) : timing_(timing) {}

    /// Either may be left unset. The panel is scaled and faded, so it should not hold the shadow.
    Handle<Image> BackgroundShadow;
    Handle<Node> panel;

    void CloseView() override;
    /// From an accepted close until it is next opened.
    bool IsClosing() const { return closing_; }

protected:
    /// Closes whatever `AcceptsClose` says.
    void Dismiss();

    /// Before it goes on the stack: fill in the content, and attach listeners with `AddWhileEnabled`.
    virtual void OnOpen() {}
    virtual bool AcceptsClose() const { return timing_.closesWhileOpening || !motion_.IsActive(); }
    /// A close was accepted, and the popup is about to leave the stack.
    virtual void OnClose() {}
    /// Its node has been deactivated, by a close or by anyone else.
    virtual void OnClosed() {}

private:
    void OnEnable() final;
    void OnDisable() final;

    void PlayOpening(bool overAnother);
    void PlayClosing(bool overAnother);
    void LeaveStack();

    PopupTiming timing_;
    Tween motion_;
    bool closing_ = false;
};

}  // namespace lexmoor

#pragma once

namespace lexmoor {

/// A popup on the HUD's stack. It pushes its node when it is enabled, and takes it off when it accepts a close or is
/// disabled. `PopupView` does all of that.
struct IPopupView {
    virtual ~IPopupView() = default;
    /// A request, which the popup may refuse.
    virtual void CloseView() = 0;
};

}  // namespace lexmoor

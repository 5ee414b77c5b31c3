#pragma once

#include "engine/ui/Label.h"

namespace lexmoor {

/// The look of an on/off switch. Whoever owns it hears the tap and says which state to show.
class UISwitchButton : public Component {
public:
    Handle<Label> onText;
    Handle<Label> offText;

    virtual void SetButtonState(bool /*isOn*/) {}

protected:
    void ShowText(bool isOn) const {
        if (onText) onText->SetEnabled(isOn);
        if (offText) offText->SetEnabled(!isOn);
    }
};

/// A knob that lies at one end or the other.
class UISwitchButton_0 : public UISwitchButton {
public:
    Handle<Node> xiaobaidian;  ///< The knob.
    Vec2 onPosition;
    Vec2 offPosition;

    void SetButtonState(bool isOn) override {
        xiaobaidian->SetPosition(isOn ? onPosition : offPosition);
        ShowText(isOn);
    }
};

/// A picture for each state.
class UISwitchButton_1 : public UISwitchButton {
public:
    Handle<Node> onObj;
    Handle<Node> offObj;

    void SetButtonState(bool isOn) override {
        onObj->SetActive(isOn);
        offObj->SetActive(!isOn);
        ShowText(isOn);
    }
};

}  // namespace lexmoor

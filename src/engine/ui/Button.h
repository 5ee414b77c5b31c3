#pragma once

#include <string>

#include "engine/ui/TouchArea.h"

namespace lexmoor {

/// A touch area that sinks while it is pressed and can be switched off.
class Button : public TouchArea {
public:
    /// Adds a click listener, and names the button after it for the test driver:
    /// `Bind("HomeViewManager.Play", &home, &HomeViewManager::Play)`.
    template <class Owner, class Action>
    Button& Bind(std::string action, Owner* owner, Action handler, int argument = 0) {
        onClick.Add(owner, std::move(handler));
        return SetAction(std::move(action), argument);
    }
    Button& SetAction(std::string action, int argument = 0);
    const std::string& ActionName() const { return action_; }
    int Argument() const { return argument_; }

    bool IsInteractable() const { return interactable_; }
    /// Off, it still blocks touches but does not answer them.
    Button& SetInteractable(bool interactable);
    /// How it looks while switched off, and while pressed; 1 for no change. The node's own values stay as they are.
    Button& SetDisabledAlpha(float alpha);
    Button& SetPressedScale(float scale);

    void Affect(PaintState& state) const override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnClick() override;

private:
    void SetPressed(bool pressed);

    std::string action_;
    int argument_ = 0;
    float disabledAlpha_ = 0.55f;
    float pressedScale_ = 0.95f;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace lexmoor

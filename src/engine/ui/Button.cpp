/*
 * Filters touches by the button's state before TouchArea answers them, and turns the same state
 * into a fade and a shrink in Affect. A change of the interactable or pressed flag asks for a
 * redraw only if the value differs.
 */
#include "engine/ui/Button.h"

#include "engine/SceneWalk.h"

namespace lexmoor {

Button& Button::SetAction(std::string action, int argument) {
    action_ = std::move(action);
    argument_ = argument;
    return *this;
}

Button& Button::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) node().Redraw();
    return *this;
}

Button& Button::SetDisabledAlpha(float alpha) {
    disabledAlpha_ = alpha;
    return *this;
}

Button& Button::SetPressedScale(float scale) {
    pressedScale_ = scale;
    return *this;
}

void Button::SetPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) node().Redraw();
}

void Button::Affect(PaintState& state) const {
    if (!interactable_) state.alpha *= disabledAlpha_;
    if (!pressed_) return;
    const Vec2 centre = node().LocalRect().Centre();
    // The shift keeps the centre in place: at scale 0.95 a centre at x 100 shrinks to 95 and is
    // moved back by 5.
    state.toWorld = state.toWorld * Affine::From(centre * (1 - pressedScale_), 0, {pressedScale_, pressedScale_});
}

void Button::OnPointerDown() {
    if (!interactable_) return;
    SetPressed(true);
    TouchArea::OnPointerDown();
}

void Button::OnPointerUp() {
    // Asks for the press and not for `interactable_`, so a button switched off while held still
    // comes up.
    if (!pressed_) return;
    SetPressed(false);
    TouchArea::OnPointerUp();
}

void Button::OnClick() {
    if (interactable_) TouchArea::OnClick();
}

}  // namespace lexmoor

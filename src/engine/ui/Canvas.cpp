/*
 * Writes what a container does to the nodes under it into the PaintState. A Canvas replaces the
 * sorting order and its touch flag, while groups and masks combine with what they are given:
 * alphas multiply, one group that refuses touches is enough, and clips only get smaller.
 * CanvasScaler sizes and scales its own node instead.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/SceneWalk.h"

namespace lexmoor {

void Canvas::SetSortingOrder(int order) {
    if (std::exchange(sortingOrder_, order) != order) node().Redraw();
}

void Canvas::Affect(PaintState& state) const {
    state.sortingOrder = sortingOrder_;
    state.canvasTakesTouches = takesTouches_;
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.f, 1.f);
    if (std::exchange(alpha_, alpha) != alpha) node().Redraw();
}

void CanvasGroup::Affect(PaintState& state) const {
    state.alpha *= alpha_;
    state.groupTakesTouches &= takesTouches_;
}

void Mask::Affect(PaintState& state) const {
    state.clip = state.clip.Intersection(state.toWorld.Bounds(node().LocalRect()));
    state.isMasked = true;
}

void CanvasScaler::OnWake() {
    const Vec2 screen = engine().screen().size;
    // For a design of 1000 by 2000, say, a screen of 1000 by 2500 matches the width: one pixel per
    // unit, and a node of 1000 by 2500.
    SetMatch(screen.x * Screen::kDesignSize.y <= screen.y * Screen::kDesignSize.x ? 0 : 1);
}

void CanvasScaler::SetMatch(float widthOrHeight) {
    const Vec2 screen = engine().screen().size;
    const float pixelsPerUnit = Lerp(screen.x / Screen::kDesignSize.x, screen.y / Screen::kDesignSize.y, widthOrHeight);
    const Vec2 size = screen / pixelsPerUnit;
    // The scale makes the node kWorldHeight tall in its parent's space, whatever its size.
    node().SetSize(size).SetScale(Screen::kWorldHeight / size.y);
}

}  // namespace lexmoor

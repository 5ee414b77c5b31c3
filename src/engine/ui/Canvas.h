#pragma once

#include "engine/Node.h"

namespace lexmoor {

/// Gives its node and all under it a place in the drawing and touching order: higher is in front, and within one
/// order the tree decides. Adding one to a node lifts it out of the canvas it is in.
class Canvas : public Component {
public:
    explicit Canvas(int sortingOrder = 0, bool takesTouches = true)
        : sortingOrder_(sortingOrder), takesTouches_(takesTouches) {}

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    /// Off, touches pass through its touch areas, but not through those of a canvas under it.
    void SetTakesTouches(bool takesTouches) { takesTouches_ = takesTouches; }

    void Affect(PaintState& state) const override;

private:
    int sortingOrder_;
    bool takesTouches_;
};

/// Fades its node and all under it. What has faded out altogether takes no touches.
class CanvasGroup : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : alpha_(alpha) {}

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    /// Off, touches pass through every touch area under it.
    void SetTakesTouches(bool takesTouches) { takesTouches_ = takesTouches; }

    void Affect(PaintState& state) const override;

private:
    float alpha_;
    bool takesTouches_ = true;
};

/// Shows and touches what is under its node only inside the node's upright bounds.
class Mask : public Component {
public:
    void Affect(PaintState& state) const override;
};

/// Fits the engine's root to the screen. At first it matches whichever side keeps the whole design in view.
class CanvasScaler : public Component {
public:
    /// 0 makes the screen as wide as the design, 1 as tall.
    void SetMatch(float widthOrHeight);

private:
    void OnWake() override;
};

}  // namespace lexmoor

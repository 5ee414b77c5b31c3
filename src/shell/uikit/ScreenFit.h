#pragma once

#include "engine/Node.h"

// What adapts the 1080 by 1920 design to the screen's shape.

namespace lexmoor {

class ScaleControl {
public:
    /// How much narrower the design is than the screen: 1 on 9:16 and taller screens, 0.75 on 3:4.
    static float currentRatio();
    /// The same, for what a banner leaves of the screen.
    static float currentADRatio();
    /// The same, but above 1 on tall screens.
    static float currentRatioReal();
};

/// Sets its node's scale as it starts.
class ScaleController : public Component {
public:
    Vec2 Scale{1, 1};

private:
    void OnStart() override { node().SetScale(Scale); }
};

/// Covers the parent, and one unit more on every side.
class ExpandView : public Component {
public:
    /// Distances inwards from the anchors; negative ones reach beyond them.
    static void SetRect(Node& trs, float left, float top, float right, float bottom) {
        trs.SetOffsets({left, bottom}, {-right, -top});
    }

private:
    void OnStart() override { node().Stretch(Insets::All(-1)); }
};

/// Covers the screen with its node's picture, at the picture's own shape.
class AspectRatioFillView : public Component {
    void OnStart() override;
};

/// Covers the screen with its node, at the shape that the node has.
class AspectScaleRect : public Component {
    void OnStart() override;
};

/// Fits the height of one mask to the screen, and sets a second above it.
class MaskScale : public Component {
public:
    Handle<Node> mask1;
    Handle<Node> mask2;

private:
    void OnStart() override;
};

/// Makes the canvas match the screen's width up to 9:16, and its height on wider screens.
class CanvasMatch : public Component {
    void OnWake() override;
};

/// Keeps a dialog's close button in the top corner at which a line of text ends.
class ArabicCloseBtn : public Component {
public:
    /// Its own node when unset.
    Handle<Node> Btn;

private:
    void OnEnable() override;
};

}  // namespace lexmoor

#pragma once

#include <array>

#include "engine/SceneWalk.h"
#include "engine/Screen.h"
#include "platform/Color.h"
#include "platform/Renderer.h"

namespace lexmoor {

/// A picture, and how it is to be laid on.
struct Brush {
    const PictureRef& picture;
    float pixelsPerUnit;  ///< From `Painter::Density`.
    Color color;
    bool additive = false;
};

/// Turns what components draw, in the space of their node, into a draw list.
class Painter {
public:
    static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

    Painter(DrawList& list, const Screen& output, Vec2 canvasSize);
    void Begin(const ShownNode& shown);

    /// The rectangle of the node being painted.
    const Rect& NodeRect() const { return nodeRect_; }
    /// What to rasterise a picture at that is drawn `magnification` times its own size. It comes in steps, so that a
    /// growing picture is not rasterised every frame, and is exact for one that is not scaled.
    float Density(float magnification = 1) const;

    /// `part` is in fractions of the picture, y up like everything else here.
    void Quad(const Brush& brush, const Rect& rect, const Rect& part = kWholePicture);
    void Quad(const Brush& brush, const Affine& placement, const Rect& rect, const Rect& part = kWholePicture);
    /// Any four corners, in order round the edge.
    void Quad(const Brush& brush, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& parts);
    /// Keeps the picture's borders at `borderScale` times their size and stretches the rest.
    void Sliced(const Brush& brush, const Rect& rect, float borderScale, const Affine& placement = {});
    /// With smooth edges at any size and angle. The radius is at most half the shorter side.
    void RoundedRect(const Rect& rect, float radius, Color color, const Affine& placement = {});
    /// The nearest point that lies on a pixel's corner, unless the node is turned or scaled.
    Vec2 Snapped(Vec2 point) const;

private:
    DrawBatch& BatchFor(const Brush& brush);

    DrawList& list_;
    Affine worldToPixels_;
    float canvasDensity_;
    Affine toPixels_;
    Rect nodeRect_;
    Rect clip_;
    float alpha_ = 1;
    float nodeScale_ = 1;
    bool drifts_ = false;
};

}  // namespace lexmoor

#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"

namespace lexmoor {

/// A line with round ends and joints through points in its node's space. Its joints overlap, so it looks best opaque.
class Polyline : public Graphic {
public:
    explicit Polyline(float width, Color color = kWhite) : Graphic(color), width_(width) {}

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points) { Change(points_, std::move(points)); }
    void SetWidth(float width) { Change(width_, width); }

    void Paint(Painter& painter) const override {
        for (size_t i = 1; i < points_.size(); ++i) {
            const Vec2 segment = points_[i] - points_[i - 1];
            painter.RoundedRect(Rect{{}, {segment.Length(), 0}}.Grown(width_ / 2), width_ / 2, GetColor(),
                                Affine::From(points_[i - 1], segment.Angle(), {1, 1}));
        }
    }

private:
    std::vector<Vec2> points_;
    float width_;
};

}  // namespace lexmoor

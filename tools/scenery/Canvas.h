#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "scenery/Color.h"
#include "scenery/Shapes.h"

namespace lexmoor::scenery {

/// One colour, or colours spread evenly from one point to another.
struct Paint {
    Paint(Color color) : colors{color} {}
    Paint(Point start, Point end, std::vector<Color> stops) : from(start), to(end), colors(std::move(stops)) {}
    static Paint Down(double top, double bottom, std::vector<Color> stops) {
        return {{0, top}, {0, bottom}, std::move(stops)};
    }

    Point from, to;
    std::vector<Color> colors;
};

/// An opaque picture that is drawn on in picture units.
class Canvas {
public:
    explicit Canvas(int pixelWidth);

    void Fill(const Shape& shape, const Paint& paint);
    /// Fills several shapes as one, so that a translucent paint does not build up where they overlap.
    void FillUnion(std::span<const Shape> shapes, const Paint& paint);
    /// An oval of light that fades to nothing at its edge.
    void Glow(Point centre, double radiusX, double radiusY, Color color);
    /// Confines all that `draw` does to the inside of `shape`.
    void Within(const Shape& shape, const std::function<void()>& draw);
    /// Replaces all below `y` with the mirror image of what is above; `sway` shifts it sideways at each depth.
    void Reflect(double y, const std::function<double(double depth)>& sway);

    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    int ToPixels(double units) const { return static_cast<int>(units * width() / kWidth); }
    /// A row of pixels, each 0x00RRGGBB.
    std::span<const uint32_t> Row(int y) const { return {RowData(y), static_cast<size_t>(width())}; }

private:
    uint32_t* RowData(int y) const;
    void AddToPath(const Shape& shape);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

}  // namespace lexmoor::scenery

/*
 * Draws shapes, glows and reflections on a cairo image surface. Callers give picture units, which
 * the scale set in the constructor turns into pixels; Reflect instead converts them itself and
 * copies pixels directly. Shapes pass through AddToPath, which gives all outlines the same
 * direction, and cairo_fill then uses up the path.
 */
#include "scenery/Canvas.h"

#include <algorithm>

namespace lexmoor::scenery {
namespace {

// Takes over the caller's reference to the gradient; cairo holds its own once it is the source.
// Needs at least two colours, as the positions divide by the count less one: three colours sit at
// 0, 0.5 and 1.
void UseGradient(cairo_t* cairo, cairo_pattern_t* gradient, const std::vector<Color>& colors) {
    for (size_t i = 0; i < colors.size(); ++i) {
        const Color& c = colors[i];
        cairo_pattern_add_color_stop_rgba(gradient, static_cast<double>(i) / (colors.size() - 1), c.r, c.g, c.b, c.a);
    }
    cairo_set_source(cairo, gradient);
    cairo_pattern_destroy(gradient);
}

// Sums twice the signed area. As y grows downwards, a positive sum means clockwise on screen: the
// square (0,0), (1,0), (1,1), (0,1) gives 2. The shape must have a point.
bool IsClockwise(const Shape& shape) {
    double area = 0;
    Point previous = shape.back();
    for (const Point point : shape) {
        area += previous.x * point.y - point.x * previous.y;
        previous = point;
    }
    return area > 0;
}

}  // namespace

Canvas::Canvas(int pixelWidth)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixelWidth, std::lround(pixelWidth * kHeight / kWidth)),
               cairo_surface_destroy),
      cairo_(cairo_create(surface_.get()), cairo_destroy) {
    cairo_scale(cairo_.get(), pixelWidth / kWidth, pixelWidth / kWidth);
}

void Canvas::Fill(const Shape& shape, const Paint& paint) { FillUnion({&shape, 1}, paint); }

void Canvas::FillUnion(std::span<const Shape> shapes, const Paint& paint) {
    for (const Shape& shape : shapes) AddToPath(shape);
    if (paint.colors.size() == 1) {
        const Color& c = paint.colors.front();
        cairo_set_source_rgba(cairo_.get(), c.r, c.g, c.b, c.a);
    } else {
        UseGradient(cairo_.get(), cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y),
                    paint.colors);
    }
    cairo_fill(cairo_.get());
}

void Canvas::Glow(Point centre, double radiusX, double radiusY, Color color) {
    constexpr int kStops = 16;
    std::vector<Color> falloff;
    for (double i = 0; i <= kStops; ++i) falloff.push_back(color.Faded(std::pow(1 - std::pow(i / kStops, 1.5), 2.6)));

    cairo_t* cairo = cairo_.get();
    cairo_save(cairo);
    cairo_translate(cairo, centre.x, centre.y);
    cairo_scale(cairo, radiusX, radiusY);
    // Set after the scaling, because cairo ties a source to the coordinates in force at that
    // moment; this is what stretches the round gradient into the oval.
    UseGradient(cairo, cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), falloff);
    cairo_arc(cairo, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

void Canvas::Within(const Shape& shape, const std::function<void()>& draw) {
    // Masking a group once is much faster than clipping every stroke to a ragged outline.
    cairo_push_group(cairo_.get());
    draw();
    cairo_pop_group_to_source(cairo_.get());
    // Added after the drawing, whose own fills would use up the path.
    AddToPath(shape);
    cairo_fill(cairo_.get());
}

void Canvas::Reflect(double y, const std::function<double(double)>& sway) {
    cairo_surface_flush(surface_.get());
    const int columns = width(), shore = std::clamp(ToPixels(y), 1, height());
    for (int row = shore; row < height(); ++row) {
        // With the shore at row 100, row 100 copies row 99 and row 130 copies row 69. Sources lie
        // above the shore, so no overwritten row is read; beyond the top of the picture, row 0
        // repeats.
        const uint32_t* source = RowData(std::max(0, 2 * shore - row - 1));
        uint32_t* target = RowData(row);
        const int shift = ToPixels(sway((row - shore) * kWidth / columns));
        for (int x = 0; x < columns; ++x) target[x] = source[std::clamp(x + shift, 0, columns - 1)];
    }
    cairo_surface_mark_dirty(surface_.get());
}

uint32_t* Canvas::RowData(int y) const {
    unsigned char* pixels = cairo_image_surface_get_data(surface_.get());
    return reinterpret_cast<uint32_t*>(pixels + y * cairo_image_surface_get_stride(surface_.get()));
}

void Canvas::AddToPath(const Shape& shape) {
    // Outlines that wind opposite ways would cut holes in each other.
    const bool clockwise = IsClockwise(shape);
    cairo_new_sub_path(cairo_.get());
    for (size_t i = 0; i < shape.size(); ++i) {
        const Point point = shape[clockwise ? i : shape.size() - 1 - i];
        cairo_line_to(cairo_.get(), point.x, point.y);
    }
    cairo_close_path(cairo_.get());
}

}  // namespace lexmoor::scenery

/*
 * A Painter empties the draw list when constructed, then Begin loads one node's transform, clip
 * and alpha, which the drawing calls after it share. Shapes are cut down to quads, and the
 * corner-array Quad carries them to output pixels, drops what cannot show and appends four
 * vertices to a batch. Begin must therefore run before anything is drawn for a node.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Shapes.h"

namespace lexmoor {
namespace {

/// What is scaled down further than this is passing through, on its way in or out.
constexpr float kLeastScaleToRasterize = 0.5f;
constexpr float kLeastDensityStep = 1.f / 16;
constexpr float kGreatestDensityStep = 4;
constexpr int kGreatestDiscRadius = 512;

// Runs round the edge from the low corner; rectangles and picture parts use the same order, so
// their corners pair up by index.
std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

}  // namespace

Painter::Painter(DrawList& list, const Screen& output, Vec2 canvasSize)
    : list_(list), worldToPixels_(output.WorldToPixels()), canvasDensity_(output.size.y / canvasSize.y) {
    list_.vertices.clear();
    list_.batches.clear();
}

void Painter::Begin(const ShownNode& shown) {
    toPixels_ = worldToPixels_ * shown.state.toWorld;
    nodeRect_ = shown.rect;
    clip_ = Rect::Between(worldToPixels_.Point(shown.state.clip.min), worldToPixels_.Point(shown.state.clip.max));
    if (shown.state.clip.IsEmpty()) clip_ = {};
    alpha_ = shown.state.alpha;
    drifts_ = shown.state.drifts;
    // The root of the determinant is the mean scale, so a node stretched 2 by 0.5 counts as 1. The
    // absolute value allows for mirrored axes.
    nodeScale_ = std::sqrt(std::abs(toPixels_.Determinant())) / canvasDensity_;
}

float Painter::Density(float magnification) const {
    const float wanted = std::max(nodeScale_, kLeastScaleToRasterize) * magnification;
    const float clamped = std::clamp(wanted, kLeastDensityStep, kGreatestDensityStep);
    // Up to the next half octave, though a few percent too small goes unseen.
    return canvasDensity_ * std::exp2(std::ceil(2 * std::log2(clamped) - 0.2f) / 2);
}

// Only the last batch can be extended, since joining an earlier one would change the drawing
// order. A new batch starts at the current vertex count, so call this before adding its vertices.
DrawBatch& Painter::BatchFor(const Brush& brush) {
    if (!list_.batches.empty()) {
        DrawBatch& last = list_.batches.back();
        if (last.picture == brush.picture && last.pixelsPerUnit == brush.pixelsPerUnit && last.clip == clip_ &&
            last.drifts == drifts_)
            return last;
    }
    return list_.batches.emplace_back(brush.picture, brush.pixelsPerUnit, clip_,
                                      static_cast<int>(list_.vertices.size()), 0, drifts_);
}

void Painter::Quad(const Brush& brush, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& parts) {
    const float alpha = std::min(brush.color.a, 1.f) * alpha_;
    if (alpha <= 0) return;

    std::array<Vec2, 4> pixels;
    std::ranges::transform(corners, pixels.begin(), [this](Vec2 corner) { return toPixels_.Point(corner); });
    const Rect bounds = Rect::Between(pixels[0], pixels[1]).Including(pixels[2]).Including(pixels[3]);
    // Leaving before BatchFor means that an unseen quad neither opens an empty batch nor splits a
    // run.
    if (bounds.Intersection(clip_).IsEmpty()) return;

    // With premultiplied blending, a colour that covers nothing is simply added.
    const Color color = brush.color * alpha;
    // Red at half alpha becomes red 128 and alpha 128, or alpha 0 when additive.
    Vertex vertex{{}, {}, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(brush.additive ? 0 : alpha)};
    BatchFor(brush).vertexCount += 4;
    for (size_t i = 0; i < 4; ++i) {
        vertex.position = pixels[i];
        // Parts count y upwards, while v counts from the picture's top.
        vertex.uv = {parts[i].x, 1 - parts[i].y};
        list_.vertices.push_back(vertex);
    }
}

void Painter::Quad(const Brush& brush, const Rect& rect, const Rect& part) {
    Quad(brush, Corners(rect), Corners(part));
}

void Painter::Quad(const Brush& brush, const Affine& placement, const Rect& rect, const Rect& part) {
    std::array<Vec2, 4> corners = Corners(rect);
    for (Vec2& corner : corners) corner = placement.Point(corner);
    Quad(brush, corners, Corners(part));
}

void Painter::Sliced(const Brush& brush, const Rect& rect, float borderScale, const Affine& placement) {
    const Insets border = brush.picture->Border();
    const Vec2 size = brush.picture->Size();
    const Vec2 low{border.left, border.bottom}, high{border.right, border.top};
    const Vec2 perUnit{1 / size.x, 1 / size.y};
    // Edges are where the grid lines fall in the drawing, parts where they fall in the picture. A
    // 20 wide picture with borders of 8, drawn from 0 to 100 at border scale 0.5, has edges 0, 4,
    // 96, 100 and parts 0, 0.4, 0.6, 1.
    const std::array<Vec2, 4> edges{rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
    const std::array<Vec2, 4> parts{Vec2{0, 0}, low * perUnit, Vec2{1, 1} - high * perUnit, Vec2{1, 1}};

    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [=](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (!cell(edges).IsEmpty()) Quad(brush, placement, cell(edges), cell(parts));
        }
    }
}

void Painter::RoundedRect(const Rect& rect, float radius, Color color, const Affine& placement) {
    if (rect.IsEmpty()) return;
    const float density = Density();
    const float shownRadius = std::min({std::max(radius, 1 / density), rect.Width() / 2, rect.Height() / 2});
    const int pixelRadius = std::clamp(static_cast<int>(std::lround(shownRadius * density)), 1, kGreatestDiscRadius);
    // The disc has a whole number of pixels, and this scale makes up the difference: radius 10.3
    // at density 1.5 is 15.45, so a 15 pixel disc is drawn at 0.687 units a pixel. Growing the
    // rectangle by the disc's margin puts the visible edge back on `rect`.
    const float unitsPerPixel = shownRadius / pixelRadius;
    Sliced({Disc(pixelRadius), 1, color}, rect.Grown(kDiscMargin * unitsPerPixel), unitsPerPixel, placement);
}

Vec2 Painter::Snapped(Vec2 point) const {
    constexpr float kTolerance = 1e-3f;
    if (std::abs(nodeScale_ - 1) > kTolerance || std::abs(toPixels_.xAxis.y) > kTolerance) return point;
    const Vec2 pixel = toPixels_.Point(point);
    // Rounded in pixels and mapped back, so that painting the point takes it to a whole pixel
    // again.
    return toPixels_.Inverse().Point({std::round(pixel.x), std::round(pixel.y)});
}

}  // namespace lexmoor

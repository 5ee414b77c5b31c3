#pragma once

#include <vector>

#include "platform/Picture.h"

namespace lexmoor {

/// The clear pixels round a disc, which keep the edges of turned shapes smooth.
inline constexpr int kDiscMargin = 1;

/// A white disc, one pixel a unit, that slices into any rounded rectangle.
const PictureRef& Disc(int pixelRadius);

/// The middle of a picture, filling `size`, with round corners.
PictureRef RoundedCrop(PictureRef picture, Vec2 size, float radius);

/// The picture seen out of focus, `deviation` in its own units. Its pixels are made small, as no detail is left to
/// need more, and the renderer stretches them smoothly.
PictureRef Blurred(PictureRef picture, float deviation);

/// A rounded rectangle that may be turned; with the greatest radius, a capsule or a circle.
struct Hole {
    Vec2 centre;
    Vec2 size;
    float radius = 0;
    float degrees = 0;

    bool operator==(const Hole&) const = default;
};

/// A white sheet of `area`'s size with soft-edged holes, which are placed in the same space as `area`, y up.
PictureRef SheetWithHoles(const Rect& area, std::vector<Hole> holes);

}  // namespace lexmoor

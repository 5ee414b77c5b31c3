#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace lexmoor {

/// Premultiplied 0xAARRGGBB pixels, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

/// Anything that can be drawn: a sprite, a laid-out text, a computed shape. It never changes once made, and has no
/// pixels of its own: the renderer asks for them at the size they are shown and keeps them while they are in use.
class Picture {
public:
    virtual ~Picture() = default;

    /// In canvas units.
    virtual Vec2 Size() const = 0;
    /// The edges that keep their size when the picture is stretched; all zero when it stretches whole.
    virtual Insets Border() const { return {}; }
    /// The whole picture, about `Size() * pixelsPerUnit` pixels large.
    virtual Bitmap Rasterize(float pixelsPerUnit) const = 0;
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace lexmoor

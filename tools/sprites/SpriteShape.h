#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lexmoor::sprites {

/// A sprite's size and its nine-slice borders, in canvas units. All borders are 0 when it is not sliced.
struct SpriteShape {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Reads `width`, `height` and `data-slice` from the root element. Throws std::runtime_error when they are missing or
/// do not fit together, or when the drawing has text, which would look different with each machine's fonts.
SpriteShape ReadShape(std::string_view svg);

/// The line that the game reads beside the picture: "width height left top right bottom", then the pixels a unit of
/// each smaller copy of it.
std::string SidecarText(const SpriteShape& shape, std::span<const double> copyDensities = {});

}  // namespace lexmoor::sprites

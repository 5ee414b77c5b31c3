#pragma once

#include "scenery/Canvas.h"
#include "scenery/Recipe.h"

namespace lexmoor::scenery {

/// Paints a recipe's layers, back to front. Throws std::runtime_error, naming the line, on a layer that it cannot
/// paint.
Canvas PaintPicture(const Recipe& recipe, int pixelWidth);

/// Throws std::runtime_error when the picture contradicts `tone` behind the letter wheel, or is too pale behind the
/// white text at the top of the screen.
void CheckLegibility(const Canvas& picture, Tone tone);

}  // namespace lexmoor::scenery

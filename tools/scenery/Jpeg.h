#pragma once

#include <string>

#include "scenery/Canvas.h"

namespace lexmoor::scenery {

/// The bytes of a JPEG file that shows the picture from `top` to `bottom`, in picture units, and `shrink` times smaller
/// on each side than the canvas.
std::string EncodeJpeg(const Canvas& picture, double top = 0, double bottom = kHeight, int shrink = 1);

}  // namespace lexmoor::scenery

#pragma once

#include "platform/Picture.h"

namespace lexmoor {

/// A clear bitmap of at least one pixel that covers `size`.
Bitmap ClearBitmap(Vec2 size);

/// Each new pixel is the mean of the area it covers. A side that is already small enough stays as it is.
Bitmap Shrink(Bitmap source, int width, int height);

/// Close to a Gaussian blur; `deviation` is in pixels. Beyond the edges all is clear.
void Blur(Bitmap& bitmap, float deviation);

}  // namespace lexmoor

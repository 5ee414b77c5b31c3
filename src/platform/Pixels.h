#pragma once

#include "platform/Picture.h"

namespace lexmoor {

/// A clear bitmap of at least one pixel that covers `size`.
Bitmap ClearBitmap(Vec2 size);

/// Each new pixel is the mean of the area it covers. A side that is already small enough stays as it is.
Bitmap Shrink(Bitmap source, int width, int height);

enum class BeyondEdges {
    Clear,    ///< Edges fade out, as a shadow's do.
    Ignored,  ///< Only what lies within counts, so that edges keep their colour, as a full-screen picture needs.
};

/// Close to a Gaussian blur; `deviation` is in pixels.
void Blur(Bitmap& bitmap, float deviation, BeyondEdges beyond = BeyondEdges::Clear);

}  // namespace lexmoor

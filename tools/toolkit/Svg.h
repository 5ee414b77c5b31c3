#pragma once

#include "toolkit/Files.h"

namespace lexmoor::toolkit {

/// Rasterises an SVG file at `pixelsPerUnit`, replacing `png` in one step. Throws when the drawing is faulty.
void SvgToPng(const Path& svg, const Path& png, double pixelsPerUnit = 1.0);

}  // namespace lexmoor::toolkit

#pragma once

#include <string>

#include "platform/Picture.h"

namespace lexmoor {

/// Whether a copy of a picture at `copyPixelsPerUnit` serves one asked for at `wanted`: a rounding error short still
/// does.
inline bool IsDenseEnough(float copyPixelsPerUnit, float wanted) { return copyPixelsPerUnit >= wanted * (1 - 1e-3f); }

/// `stem`.png, described by `stem`.sprite: "width height left top right bottom" in units, then the pixels a unit of any
/// smaller copies, each `stem`@DENSITY.png. A picture is read from the smallest copy that is dense enough, or else from
/// `stem`.png. Null when there is none.
PictureRef OpenSprite(const std::string& stem);

/// `stem`.jpg, a unit to a pixel. Null when there is none.
PictureRef OpenBackground(const std::string& stem);

}  // namespace lexmoor

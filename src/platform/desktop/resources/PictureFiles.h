#pragma once

#include <string>

#include "platform/Picture.h"

namespace lexmoor {

/// `stem`.png, described by `stem`.sprite: "width height left top right bottom" in units. Null when there is none.
PictureRef OpenSprite(const std::string& stem);

/// `stem`.jpg, a unit to a pixel. Null when there is none.
PictureRef OpenBackground(const std::string& stem);

}  // namespace lexmoor

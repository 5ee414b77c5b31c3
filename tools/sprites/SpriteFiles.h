#pragma once

#include <array>
#include <vector>

#include "toolkit/Files.h"

namespace lexmoor::sprites {

/// The sharp picture's pixels a unit: crisp on the largest windows and when a sprite is scaled up.
inline constexpr double kSharpDensity = 1.5;
/// The smaller copies beside it, so that a window reads no more pixels than it shows: 0.5 for a window 540 pixels
/// across, 1 for one 1080 across; a window in between shrinks the next copy up.
inline constexpr std::array kCopyDensities{0.5, 1.0};

/// What one drawing makes, from `stem` (".../Sprites/coin"): the sharp picture `stem`.png, a copy `stem`@DENSITY.png
/// at each of kCopyDensities, and `stem`.sprite, which describes them.
std::vector<toolkit::Path> SpriteFiles(const toolkit::Path& stem);

/// Writes all of SpriteFiles(`stem`) from the drawing. Throws std::runtime_error when it is faulty.
void WriteSprite(const toolkit::Path& drawing, const toolkit::Path& stem);

}  // namespace lexmoor::sprites

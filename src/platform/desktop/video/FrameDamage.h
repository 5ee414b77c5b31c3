#pragma once

#include <optional>
#include <vector>

#include "platform/Renderer.h"

namespace lexmoor {

/// The pixels in which a frame can differ from the one drawn before it, as a few rectangles of whole pixels that cover
/// them: each quad that is in one frame and not in the other, where it lands. What neither frame draws, or what both
/// draw alike and in the same order, is left out. Answers null when every pixel may differ, or when so much has changed
/// that drawing the frame whole costs as little; an empty list when none does.
std::optional<std::vector<Rect>> ChangedPixels(const DrawList& before, const DrawList& after, Vec2 outputSize);

}  // namespace lexmoor

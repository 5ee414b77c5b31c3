#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Renderer.h"

namespace lexmoor {

/// The pixels in which a frame can differ from the one drawn before it, as a few rectangles of whole pixels that cover
/// them: each quad that is in one frame and not in the other, where it lands. What neither frame draws, or what both
/// draw alike and in the same order, is left out. Answers null when every pixel may differ, or when so much has changed
/// that drawing the frame whole costs as little; an empty list when none does.
///
/// A quad of a drifting batch that has moved by at most `driftPixels` in every corner, and is otherwise the same, is
/// put back where it was in `after` and counts as unchanged: slow ambient motion is drawn in steps of that size.
///
/// `hides` tells whether a quad covers that part of the output with opaque pixels: what changes behind a quad that
/// stays, and hides it in both frames, changes nothing.
using QuadHides = std::function<bool(const DrawBatch& batch, const Vertex* corners, const Rect& area)>;
std::optional<std::vector<Rect>> ChangedPixels(const DrawList& before, DrawList& after, Vec2 outputSize,
                                               float driftPixels = 0, const QuadHides& hides = {});
/// Of frames that stay as they are.
inline std::optional<std::vector<Rect>> ChangedPixels(const DrawList& before, const DrawList& after, Vec2 outputSize) {
    DrawList same = after;
    return ChangedPixels(before, same, outputSize);
}

}  // namespace lexmoor

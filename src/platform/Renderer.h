#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace lexmoor {

struct Vertex {
    Vec2 position;       ///< Pixels from the top left of the output.
    Vec2 uv;             ///< (0, 0) is the picture's top left, (1, 1) its bottom right.
    uint8_t r, g, b, a;  ///< Premultiplied; multiplies the picture.
};

/// A run of quads that share a picture and a clip.
struct DrawBatch {
    PictureRef picture;
    float pixelsPerUnit = 1;  ///< What to rasterise it at. A picture is only ever asked for at a few values.
    Rect clip;                ///< In pixels.
    int firstVertex = 0;
    int vertexCount = 0;
    /// Its quads are in ambient motion: one that moves by a fraction of a pixel may be drawn where it was a moment ago.
    bool drifts = false;
};

/// One frame, back to front. Every four vertices are a quad, in order round its edge.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<DrawBatch> batches;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// The pixels that the screen covers now. It has the screen's shape, and follows the window's size.
    virtual Vec2 OutputSize() const = 0;
    virtual void Present(const DrawList& frame) = 0;
    /// Draws the frame into a PNG file. False, and logged, when that fails.
    virtual bool Capture(const DrawList& frame, const std::string& path) = 0;
};

}  // namespace lexmoor

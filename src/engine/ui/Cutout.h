#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Shapes.h"

namespace lexmoor {

/// Covers its node in a colour, but for holes in the shape of other nodes: a spotlight.
class Cutout : public Graphic {
public:
    explicit Cutout(Color color) : Graphic(color) {}

    /// The hole follows the node's rectangle and angle, and is closed while the node is inactive.
    void AddHole(Node& shape, float cornerRadius) { shapes_.push_back({&shape, cornerRadius}); }

    void Paint(Painter& painter) const override;

private:
    struct Shape {
        Handle<Node> node;
        float cornerRadius;
    };

    std::vector<Hole> OpenHoles() const;

    std::vector<Shape> shapes_;
    mutable std::vector<Hole> holes_;
    mutable PictureRef sheet_;
};

}  // namespace lexmoor

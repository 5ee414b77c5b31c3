/*
 * Paints one sheet with holes where other nodes are. Nothing here is told when those nodes move,
 * so each paint works the holes out again and compares them, but the sheet is remade only when
 * they or the size differ. The colour is just a tint and needs no new sheet.
 */
#include "engine/ui/Cutout.h"

#include "engine/ui/Painter.h"

namespace lexmoor {

std::vector<Hole> Cutout::OpenHoles() const {
    const Affine fromWorld = node().LocalToWorld().Inverse();
    std::vector<Hole> holes;
    for (const auto& [shape, cornerRadius] : shapes_) {
        if (!shape || !shape->IsActiveInTree()) continue;
        const Affine toHere = fromWorld * shape->LocalToWorld();
        // The lengths of the mapped axes are the shape's scale as seen from here: a shape 100 wide
        // at twice this node's scale makes a hole 200 wide.
        const Vec2 scale{toHere.xAxis.Length(), toHere.yAxis.Length()};
        const Rect rect = shape->LocalRect();
        holes.push_back(
            {toHere.Point(rect.Centre()), rect.Size() * scale, cornerRadius * scale.y, toHere.xAxis.Angle()});
    }
    return holes;
}

void Cutout::Paint(Painter& painter) const {
    const Rect& rect = painter.NodeRect();
    if (rect.IsEmpty()) return;
    if (std::vector<Hole> holes = OpenHoles(); !sheet_ || holes != holes_ || sheet_->Size() != rect.Size()) {
        holes_ = std::move(holes);
        sheet_ = SheetWithHoles(rect, holes_);
    }
    painter.Quad({sheet_, painter.Density(), GetColor()}, rect);
}

}  // namespace lexmoor

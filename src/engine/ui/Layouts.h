#pragma once

#include <vector>

#include "engine/ui/TouchArea.h"

namespace lexmoor {

class Label;

/// A component that places or sizes nodes. It arranges at the end of a frame in which its node, or one of that
/// node's children, changed in size, text, order or activity; `Engine::LayOut` does so at once.
class Layout : public Component {
public:
    void ArrangeIfStale();
    /// Call this after changing a public field of a layout that is already running.
    void Invalidate() { node().InvalidateLayout(); }

protected:
    void OnWake() override;
    void OnEnable() override { Invalidate(); }
    virtual void Arrange() = 0;

private:
    unsigned arrangedRevision_ = 0;
    Vec2 arrangedSize_;
    Vec2 arrangedParentSize_;
};

/// Keeps its node out of the parent's layout group.
class IgnoreLayout : public Component {};

/// Places the active children of its node.
class LayoutGroup : public Layout {
public:
    Insets padding;
    /// Where the block of children sits in the node, as one of `anchor::`.
    Vec2 alignment = anchor::kCentre;
    bool rightToLeft = false;
    /// The node takes the size of its children, with the padding.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    std::vector<Node*> Items() const;
    /// Fits the node to a block of this size if it is to, and answers where in the node that block lies.
    Rect PlaceBlock(Vec2 size);
    /// `offset` is of the item's top left corner from the block's, y down.
    void PlaceItem(Node& item, const Rect& block, Vec2 offset) const;
};

/// A row or a column of children, each keeping its size.
class StackLayout : public LayoutGroup {
public:
    explicit StackLayout(Axis axis, float spacing = 0) : spacing(spacing), axis_(axis) {}

    float spacing;

private:
    void Arrange() override;

    Axis axis_;
};

/// Rows of equal cells, from the top.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(Vec2 cellSize, Vec2 spacing = {}, int columns = 0)
        : cellSize(cellSize), spacing(spacing), columns(columns) {}

    Vec2 cellSize;
    Vec2 spacing;
    /// 0 takes as many as fit the node's width.
    int columns;
    /// A last row that is not full follows the alignment instead of starting at the edge.
    bool alignLastRow = false;

private:
    void Arrange() override;
};

/// Sizes its node to a label's text, with padding. The label is on the node itself or on a child.
class SizeFitter : public Layout {
public:
    SizeFitter(Label& label, bool fitWidth, bool fitHeight, Vec2 padding = {});

    /// On each side.
    Vec2 padding;
    Vec2 leastSize;

private:
    void Arrange() override;

    Handle<Label> label_;
    bool fitWidth_;
    bool fitHeight_;
};

/// Keeps its node at a ratio of width to height.
class AspectFitter : public Layout {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, CoverParent };

    explicit AspectFitter(Mode mode = Mode::FitInParent, float ratio = 1) : mode(mode), ratio(ratio) {}

    Mode mode;
    float ratio;

private:
    void Arrange() override;
};

}  // namespace lexmoor

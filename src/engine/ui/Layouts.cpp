/*
 * Layouts register with the engine on waking, and ArrangeIfStale reruns Arrange only when the
 * node's layout revision, its size or its parent's size differs from the last run. The stack and
 * the grid first measure their items, let PlaceBlock fit the node and locate the block, then give
 * PlaceItem offsets from the block's top left corner. The two fitters only set the size of their
 * own node.
 */
#include "engine/ui/Layouts.h"

#include "engine/Engine.h"
#include "engine/ui/Label.h"

namespace lexmoor {

void Layout::OnWake() { engine().layouts_.emplace_back(this); }

void Layout::ArrangeIfStale() {
    if (!IsRunning()) return;
    const Vec2 parentSize = node().ParentRect().Size();
    if (arrangedRevision_ == node().layoutRevision_ && arrangedSize_ == node().Size() &&
        arrangedParentSize_ == parentSize) {
        return;
    }
    Arrange();
    // Revision and size are read after Arrange, so what it changed on its own node does not make
    // the layout stale again.
    arrangedRevision_ = node().layoutRevision_;
    arrangedSize_ = node().Size();
    arrangedParentSize_ = parentSize;
}

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items = node().Children();
    std::erase_if(items, [](const Node* item) { return !item->IsActive() || item->Get<IgnoreLayout>(); });
    return items;
}

Rect LayoutGroup::PlaceBlock(Vec2 size) {
    const Vec2 low{padding.left, padding.bottom}, high{padding.right, padding.top};
    const Vec2 fitted = size + low + high;
    if (fitWidth || fitHeight)
        node().SetSize({fitWidth ? fitted.x : node().Size().x, fitHeight ? fitted.y : node().Size().y});

    const Rect outer = node().LocalRect();
    // The same fraction of block and room meet: a block 100 wide in a room from 0 to 300, aligned
    // at 0.5, starts at 150 - 50 = 100. LocalRect is read after SetSize, so the room is the fitted
    // one.
    const Vec2 corner = Rect{outer.min + low, outer.max - high}.At(alignment) - size * alignment;
    return {corner, corner + size};
}

void LayoutGroup::PlaceItem(Node& item, const Rect& block, Vec2 offset) const {
    const Rect rect = item.LocalRect();
    const float left = rightToLeft ? block.max.x - offset.x - rect.Width() : block.min.x + offset.x;
    // Taking off the item's own top left corner makes the result independent of where its pivot
    // lies.
    item.SetLocalPosition(Vec2{left, block.max.y - offset.y} - rect.At(anchor::kTopLeft));
}

void StackLayout::Arrange() {
    const std::vector<Node*> items = Items();
    const Vec2 along = axis_ == Axis::Horizontal ? Vec2{1, 0} : Vec2{0, 1};
    const Vec2 across = Vec2{1, 1} - along;

    Vec2 total, largest;
    for (const Node* item : items) {
        total += item->Size();
        largest = {std::max(largest.x, item->Size().x), std::max(largest.y, item->Size().y)};
    }
    // The cast comes before the subtraction, as an unsigned 0 - 1 would wrap round.
    const float gaps = spacing * std::max(0, static_cast<int>(items.size()) - 1);
    // In a row with spacing 10, items of 100x40 and 50x60 make a block of 160x60.
    const Rect block = PlaceBlock(total * along + along * gaps + largest * across);

    const Vec2 fromTopLeft{alignment.x, 1 - alignment.y};
    Vec2 cursor;
    for (Node* item : items) {
        PlaceItem(*item, block, cursor + (largest - item->Size()) * fromTopLeft * across);
        cursor += item->Size() * along + along * spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = cellSize + spacing;
    // One extra gap lets n cells take n whole pitches: 320 wide with cells of 100 and gaps of 10
    // gives 330 / 110 = 3. The small term below keeps rounding from losing a column.
    const float room = node().Size().x - padding.left - padding.right + spacing.x;
    const int fitting = pitch.x > 0 ? static_cast<int>(room / pitch.x + 1e-3f) : count;
    const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, std::max(count, 1));
    const int rows = (count + perRow - 1) / perRow;
    const Rect block = PlaceBlock(count > 0 ? pitch * Vec2{perRow, rows} - spacing : Vec2());

    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // With 7 items in rows of 3, the last row misses 2, so centring shifts it by one pitch.
        const int missing = alignLastRow && row == rows - 1 ? rows * perRow - count : 0;
        PlaceItem(items[i]->SetSize(cellSize), block, pitch * Vec2{i % perRow + missing * alignment.x, row});
    }
}

SizeFitter::SizeFitter(Label& label, bool fitWidth, bool fitHeight, Vec2 padding)
    : padding(padding), label_(&label), fitWidth_(fitWidth), fitHeight_(fitHeight) {}

void SizeFitter::Arrange() {
    const Vec2 fitted = label_->PreferredSize() + padding * 2;
    node().SetSize({fitWidth_ ? std::max(fitted.x, leastSize.x) : node().Size().x,
                    fitHeight_ ? std::max(fitted.y, leastSize.y) : node().Size().y});
}

void AspectFitter::Arrange() {
    if (ratio <= 0) return;
    const Vec2 size = node().Size(), room = node().Parent()->Size();
    float height = size.y;
    if (mode == Mode::WidthControlsHeight) height = size.x / ratio;
    // For a ratio of 2 in a 400x300 parent, fitting gives 400x200 and covering gives 600x300.
    if (mode == Mode::FitInParent) height = std::min(room.y, room.x / ratio);
    if (mode == Mode::CoverParent) height = std::max(room.y, room.x / ratio);
    node().SetSize({mode == Mode::WidthControlsHeight ? size.x : height * ratio, height});
}

}  // namespace lexmoor

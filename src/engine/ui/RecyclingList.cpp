/*
 * Keeps row objects only for the indices in view, and rebinds spare ones as the content moves.
 * SetTotalCount has no visible effect until RefillCells resizes the content; from then on each
 * reported movement leads to BindRowsInView.
 */
#include "engine/ui/RecyclingList.h"

namespace lexmoor {

RecyclingList::RecyclingList(Node& content, NodeTemplate rowTemplate, float rowHeight, Insets padding)
    : ScrollView(content, Axis::Vertical),
      rowTemplate_(std::move(rowTemplate)),
      rowHeight_(rowHeight),
      padding_(padding) {
    content.SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop).SetSizeDelta({});
}

void RecyclingList::RefillCells(int firstRow) {
    for (Row& row : rows_) row.index = kUnbound;
    Content().SetSizeDelta({0, padding_.top + totalCount_ * rowHeight_ + padding_.bottom});
    // The content must have its new height by now, because SetOffset clamps to it. SetOffset
    // reports only an actual move, hence the explicit bind after it.
    SetOffset(firstRow * rowHeight_);
    BindRowsInView();
}

void RecyclingList::OnScrolled() {
    BindRowsInView();
    ScrollView::OnScrolled();
}

void RecyclingList::BindRowsInView() {
    const float top = Offset() - padding_.top;
    // With rows of 50, a view of 200 and top at 120, first is 2 and end is ceil(6.4) = 7.
    const int first = std::max(0, static_cast<int>(top / rowHeight_));
    const int end = std::min(totalCount_, static_cast<int>(std::ceil((top + node().Size().y) / rowHeight_)));

    // Rows that left the view are released first, so that Bind can reuse them.
    for (Row& row : rows_) {
        if (row.index < first || row.index >= end) row.index = kUnbound;
    }
    for (int index = first; index < end; ++index) {
        if (std::ranges::find(rows_, index, &Row::index) == rows_.end()) Bind(index);
    }
    // Spare rows are hidden rather than deactivated, so that their components go on listening.
    for (const Row& row : rows_) row.node->SetHidden(row.index == kUnbound);
}

void RecyclingList::Bind(int index) {
    auto spare = std::ranges::find(rows_, kUnbound, &Row::index);
    if (spare == rows_.end()) spare = rows_.insert(spare, {&Content().Instantiate(rowTemplate_, "Row")});
    spare->index = index;

    Node& row = *spare->node;
    // Row 2 of height 50 under a padding of 10, with its pivot in the middle, goes to -10 - 2.5 *
    // 50 = -135.
    row.SetAnchor(anchor::kTop).SetPosition({0, -padding_.top - (index + 1 - row.Pivot().y) * rowHeight_});
    if (ListRow* listener = row.Get<ListRow>()) listener->ScrollCellIndex(index);
}

}  // namespace lexmoor

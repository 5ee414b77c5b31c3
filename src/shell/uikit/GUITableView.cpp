/*
 * Shows a long list with a few row nodes that are used again and again. Waking gives the content
 * the height of the whole list and subscribes to scrolling; starting makes the rows and binds them
 * to the first indices. Each scroll then gives rows that have left the view new indices, and Bind
 * places them and has the delegate fill them.
 */
#include "shell/uikit/GUITableView.h"

#include "engine/ui/ScrollView.h"

namespace lexmoor {

void GUITableView::OnWake() {
    const float height = tableViewDelegate->rowHeight() * dataSource->numbersOfTotalRowCount();
    scrollingRect->Content()
        .SetAnchors(anchor::kTopLeft, anchor::kTopRight)
        .SetPivot(anchor::kTop)
        .SetSizeDelta({0, height});
    scrollingRect->onScroll.Add(this, &GUITableView::onValueChanged);
}

void GUITableView::OnStart() {
    Node& content = scrollingRect->Content();
    // A list shorter than the wanted ring gets one row per entry. The ring then equals the total,
    // so neither loop in onValueChanged can move a row.
    const int rows = std::min(dataSource->numbersOfRowCount(), dataSource->numbersOfTotalRowCount());
    for (int index = 0; index < rows; ++index) {
        Node& row = content.Instantiate(rowTemplate, "Row");
        row.SetAnchor(anchor::kTop).SetPivot(anchor::kTop).SetSize({content.Size().x, tableViewDelegate->rowHeight()});
        Bind(cells_.emplace_back(&row), index);
    }
    afterCellLayout();
    afterCellLayout.Clear();
}

void GUITableView::Bind(GUITableViewCell& cell, int index) {
    // A row that keeps its index costs nothing. New cells hold -1, so even index 0 gets through
    // the first time.
    if (std::exchange(cell.indexForCell, index) == index) return;
    // Rows hang from the content's top: at a height of 100, index 3 lies at -300.
    cell.cellRect->SetPosition({0, -tableViewDelegate->rowHeight() * index});
    tableViewDelegate->onReuseCell(*cell.cellRect, index);
    tableViewDelegate->onSetupCell(*cell.cellRect, index);
}

void GUITableView::onValueChanged() {
    const float height = tableViewDelegate->rowHeight();
    const float topRow = scrollingRect->Offset() / height;
    const float onScreenItemNumber = std::ceil(scrollingRect->node().Size().y / height);
    const int ring = static_cast<int>(cells_.size());
    const int total = dataSource->numbersOfTotalRowCount();

    for (GUITableViewCell& cell : cells_) {
        // A row moves by whole rings, so no two rows share an index. With 10 rows, 2 allowed above
        // and topRow at 3.5, index 0 becomes 10 and index 2 stays. The bounds keep indices from 0
        // to total - 1.
        int index = cell.indexForCell;
        while (topRow - index > dataSource->numbersOfOverBoundRowCount() && index + ring < total) index += ring;
        // A row that has just moved down is not taken back up in the same pass.
        const bool movedDown = index != cell.indexForCell;
        while (!movedDown && index - topRow > onScreenItemNumber + 1 && index >= ring) index -= ring;
        Bind(cell, index);
    }
}

}  // namespace lexmoor

#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace lexmoor {

/// A component of a list's row object.
class ListRow {
public:
    virtual ~ListRow() = default;

    /// The object now stands for this row.
    virtual void ScrollCellIndex(int index) = 0;
};

/// A vertical list of equally tall rows that has objects only for those in view, and reuses them as it scrolls.
class RecyclingList : public ScrollView {
public:
    /// `content` is an empty child of the list's node. `padding` adds room above the first and below the last row.
    RecyclingList(Node& content, NodeTemplate rowTemplate, float rowHeight, Insets padding = {});

    int TotalCount() const { return totalCount_; }
    /// Shows at the next refill.
    void SetTotalCount(int count) { totalCount_ = count; }
    /// Binds every row anew, with `firstRow` at the top as far as the list's length allows.
    void RefillCells(int firstRow = 0);

private:
    static constexpr int kUnbound = -1;

    struct Row {
        Handle<Node> node;
        int index = kUnbound;
    };

    void OnScrolled() override;
    void BindRowsInView();
    void Bind(int index);

    NodeTemplate rowTemplate_;
    float rowHeight_;
    Insets padding_;
    int totalCount_ = 0;
    std::vector<Row> rows_;
};

}  // namespace lexmoor

#pragma once

#include <vector>

#include "engine/Node.h"

namespace lexmoor {

class ScrollView;

class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;

    /// The row objects to make.
    virtual int numbersOfRowCount() const = 0;
    /// How many may lie above the top before one is reused.
    virtual int numbersOfOverBoundRowCount() const = 0;
    virtual int numbersOfTotalRowCount() const = 0;
};

class UITableViewDelegate {
public:
    virtual ~UITableViewDelegate() = default;

    virtual float rowHeight() const = 0;
    virtual void onReuseCell(Node& row, int index) = 0;
    virtual void onSetupCell(Node& row, int index) = 0;
};

/// A table with a fixed ring of row objects, which move round as it scrolls. Set everything before it wakes; the data
/// source and the delegate outlive it.
class GUITableView : public Component {
public:
    UITableViewDataSource* dataSource = nullptr;
    UITableViewDelegate* tableViewDelegate = nullptr;
    NodeTemplate rowTemplate;
    Handle<ScrollView> scrollingRect;
    /// Raised once, when the rows have been made.
    Event<> afterCellLayout;

private:
    struct GUITableViewCell {
        Handle<Node> cellRect;
        int indexForCell = -1;
    };

    void OnWake() override;
    void OnStart() override;
    void onValueChanged();
    void Bind(GUITableViewCell& cell, int index);

    std::vector<GUITableViewCell> cells_;
};

}  // namespace lexmoor

#pragma once

#include "engine/ui/ScrollView.h"

namespace lexmoor {

class GridLayout;

/// Pages side by side, the cells of a grid layout, that snap into place. The first page shows at position 0.
class UIScrollView : public ScrollView {
public:
    explicit UIScrollView(Node& content);

    /// With the page nearest the middle: at each step of a drag, and at its end.
    Event<int> onScrollViewDragInPosition;
    Event<int> onScrollViewEndDragInPosition;

    /// Slides to a page, or to the nearest that exists.
    void MoveToIndex(int newIndex);
    void SetNewPosition(int newIndex) { MoveToIndex(newIndex); }

    void OnDrag(Vec2 worldDelta) override;
    void OnDragEnd() override;
    /// A notch turns one page.
    void OnWheel(Vec2 notches) override;

private:
    const GridLayout& Layout() const;
    int NearestExistingPage(int page) const;
    int CurrentPage() const;
    void SettleOn(int page);

    Tween moveTween_;
};

/// Every scroll view can say whether it is being dragged.
using MyScrollRect = ScrollView;

/// A list inside the dictionary's pager.
class GUIScrollRect : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// The scroll view that this one lies in, or null.
    ScrollView* ParentScrollRect() const { return node().Parent()->GetInParents<ScrollView>(); }
};

}  // namespace lexmoor

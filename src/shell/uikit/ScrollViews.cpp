/*
 * Turns a horizontal scroll view into a pager in which page n rests at -n cell widths. Drags and
 * wheel notches are turned into a page number, reported, and finished by a slide to that page.
 * MoveToIndex slides without raising the page events itself.
 */
#include "shell/uikit/ScrollViews.h"

#include "engine/ui/Layouts.h"

namespace lexmoor {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

UIScrollView::UIScrollView(Node& content) : ScrollView(content, Axis::Horizontal) { SetInertia(false); }

const GridLayout& UIScrollView::Layout() const { return *Handle<GridLayout>(Content().GetInChildren<GridLayout>()); }

// Inactive cells do not count: three active ones allow 0 to 2. The inner max keeps the upper bound
// at 0 when there are none, since clamp needs ordered bounds.
int UIScrollView::NearestExistingPage(int page) const {
    const auto pages = std::ranges::count_if(Layout().node().Children(), &Node::IsActive);
    return std::clamp(page, 0, std::max(static_cast<int>(pages) - 1, 0));
}

int UIScrollView::CurrentPage() const {
    return NearestExistingPage(static_cast<int>(std::nearbyint(-Content().Position().x / Layout().cellSize.x)));
}

void UIScrollView::MoveToIndex(int newIndex) {
    moveTween_.Kill();
    moveTween_ = Animate().MoveXTo(Content(), -Layout().cellSize.x * NearestExistingPage(newIndex), kSlideSeconds);
}

void UIScrollView::OnDrag(Vec2 worldDelta) {
    // A slide still running would pull against the finger.
    moveTween_.Kill();
    ScrollView::OnDrag(worldDelta);
    onScrollViewDragInPosition(CurrentPage());
}

void UIScrollView::OnDragEnd() {
    ScrollView::OnDragEnd();
    SettleOn(CurrentPage());
}

void UIScrollView::OnWheel(Vec2 notches) {
    // Notches during a slide are dropped, so a quick spin does not skip pages. A downward notch,
    // {0, -1}, goes forward.
    if (!moveTween_.IsActive()) SettleOn(NearestExistingPage(CurrentPage() + (notches.x > notches.y ? 1 : -1)));
}

void UIScrollView::SettleOn(int page) {
    onScrollViewEndDragInPosition(page);
    MoveToIndex(page);
}

}  // namespace lexmoor

/*
 * Keeps an ordered list of anchors and redraws the whole line after each change to it. Without a
 * line the list still changes, but nothing is drawn.
 */
#include "shell/uikit/GUIBezierPath.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Polyline.h"
#include "shell/uikit/GUIBezierPathTool.h"

namespace lexmoor {
namespace {

constexpr int kSegmentCount = 30;

}  // namespace

void GUIBezierPath::OnStart() {
    if (!lineRenderer) lineRenderer = node().Get<Polyline>();
    if (lineRenderer) lineRenderer->node().GetOrAdd<Canvas>().SetSortingOrder(layerOrder);
    GenerateCurve();
}

void GUIBezierPath::addAnchorPoint(Vec2 newAnchorPoint, bool isMousePosition) {
    const bool appends = anchorPointsList_.empty() || isMousePosition;
    // With anchors [a, b] and b under the pointer, adding c gives [a, c, b].
    anchorPointsList_.insert(anchorPointsList_.end() - (appends ? 0 : 1), newAnchorPoint);
    GenerateCurve();
}

void GUIBezierPath::removeAnchorPoint(bool atLastIndex) {
    const int count = static_cast<int>(anchorPointsList_.size());
    if (count == 0) return;
    const bool removesLast = count == 1 || atLastIndex;
    // Raised before the erase, so the index still fits the list: for [a, b, c] it is 1, the place
    // of b. Removing the last anchor raises nothing.
    if (!removesLast) removeAnchorPointAction(count - 2);
    anchorPointsList_.erase(anchorPointsList_.end() - (removesLast ? 1 : 2));
    GenerateCurve();
}

void GUIBezierPath::updateLastAnchorPoint(Vec2 newLastAnchorPoint) {
    if (anchorPointsList_.empty()) return;
    anchorPointsList_.back() = newLastAnchorPoint;
    GenerateCurve();
}

void GUIBezierPath::cleanAllAnchorPoints() {
    anchorPointsList_.clear();
    cleanAllAnchotPointAction();
    GenerateCurve();
}

void GUIBezierPath::GenerateCurve() {
    if (!lineRenderer) return;
    // The path tool logs an error for an empty list, so the line is cleared here instead.
    if (anchorPointsList_.empty()) return lineRenderer->SetPoints({});
    lineRenderer->SetPoints(GUIBezierPathTool::bezierPathForPoints(anchorPointsList_, kSegmentCount));
}

}  // namespace lexmoor

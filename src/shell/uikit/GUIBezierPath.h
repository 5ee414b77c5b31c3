#pragma once

#include <vector>

#include "data/Singletons.h"

namespace lexmoor {

class Polyline;

/// Draws the curve of `GUIBezierPathTool` through anchors that come and go, in its line's space.
class GUIBezierPath : public SingleInstance<GUIBezierPath> {
public:
    /// The line of its own node when unset.
    Handle<Polyline> lineRenderer;
    int layerOrder = 0;
    Event<int> removeAnchorPointAction;
    Event<> cleanAllAnchotPointAction;

    /// The last anchor follows the pointer, so any other goes in before it.
    void addAnchorPoint(Vec2 newAnchorPoint, bool isMousePosition);
    /// The last anchor, or else the one before it.
    void removeAnchorPoint(bool atLastIndex);
    void updateLastAnchorPoint(Vec2 newLastAnchorPoint);
    void cleanAllAnchorPoints();

private:
    void OnWake() override { BecomeInstance(); }
    void OnStart() override;
    void GenerateCurve();

    std::vector<Vec2> anchorPointsList_;
};

}  // namespace lexmoor

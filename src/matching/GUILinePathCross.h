#pragma once

#include <string_view>
#include <vector>

#include "data/Singletons.h"

namespace lexmoor {

class Canvas;
class Polyline;
enum class Mode;

/// The line over a wheel: through the picked letters, and on from the last of them to the finger.
class GUILinePathCross : public SingleInstance<GUILinePathCross> {
public:
    /// The line's sorting order while no tutorial lifts it.
    static constexpr int kOrder = 2;

    explicit GUILinePathCross(Mode mode) : mode_(mode) {}

    /// It lies in the space of the wheel's letters.
    Handle<Polyline> lineRenderer;
    Handle<Canvas> canvas;

    /// The picked letters, and last the end that follows the finger.
    const std::vector<Vec2>& anchorPoints() const { return anchorPointsList_; }
    void Reset();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { Reset(); }
    void addAnchorPoint(Vec2 point, bool isMousePosition);
    void updateLastAnchorPoint(Vec2 point);
    void removeAnchorPoint();
    void OnGuideViewPresent(std::string_view kind);
    void OnGuideViewDismiss(std::string_view kind);
    void SetLineColor();
    void GenerateCurve();

    Mode mode_;
    std::vector<Vec2> anchorPointsList_;
};

}  // namespace lexmoor

/*
 * Keeps the points of the line over the wheel and passes them to the polyline after each change.
 * Event bus calls add and remove picked letters and move the loose end, which is the last entry of
 * anchorPointsList_. A finished pick, a popup or most tutorials empty the list, and so does
 * disabling.
 */
#include "matching/GUILinePathCross.h"

#include "data/ColorConfig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Polyline.h"
#include "play/GameEventController.h"
#include "play/PlayEvents.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {

void GUILinePathCross::OnEnable() {
    BecomeInstance();
    bus().onAddAnchorPoint.AddWhileEnabled(this, &GUILinePathCross::addAnchorPoint);
    bus().onUpdateLastAnchorPoint.AddWhileEnabled(this, &GUILinePathCross::updateLastAnchorPoint);
    bus().onRemoveAnchorPoint.AddWhileEnabled(this, &GUILinePathCross::removeAnchorPoint);
    bus().onCleanAllSelectWord.AddWhileEnabled(this, &GUILinePathCross::Reset);
    UIViewController::Instance()->onPopupViewOnScreen.AddWhileEnabled(this, &GUILinePathCross::Reset);
}

void GUILinePathCross::OnStart() {
    PlayEvents::Of(mode_).onViewWillAppear.Add(this, &GUILinePathCross::SetLineColor);
    GuideViewController::Instance()->onGuideViewPresent.Add(this, &GUILinePathCross::OnGuideViewPresent);
    GuideViewController::Instance()->onGuideViewDismiss.Add(this, &GUILinePathCross::OnGuideViewDismiss);
}

void GUILinePathCross::addAnchorPoint(Vec2 point, bool /*isMousePosition*/) {
    // The first letter is also where the loose end starts.
    if (anchorPointsList_.empty()) anchorPointsList_.push_back(point);
    // The new letter goes in before the loose end, which stays last. A first letter P gives P, P;
    // the finger moves the second to F; a letter Q then gives P, Q, F.
    anchorPointsList_.insert(anchorPointsList_.end() - 1, point);
    GenerateCurve();
}

void GUILinePathCross::updateLastAnchorPoint(Vec2 point) {
    // The finger's position is reported even when no letter is picked, and there is no loose end
    // to move then.
    if (anchorPointsList_.empty()) return;
    anchorPointsList_.back() = point;
    GenerateCurve();
}

void GUILinePathCross::removeAnchorPoint() {
    // With only the loose end left there is no letter to take back, so the line is cleared.
    if (anchorPointsList_.size() < 2) return Reset();
    // The entry before the loose end is the last picked letter: P, Q, F becomes P, F.
    anchorPointsList_.erase(anchorPointsList_.end() - 2);
    GenerateCurve();
}

void GUILinePathCross::Reset() {
    anchorPointsList_.clear();
    GenerateCurve();
}

void GUILinePathCross::OnGuideViewPresent(std::string_view kind) {
    // The first tutorial has the player swipe, so the line is lifted over its shade.
    if (kind == guide::kFirstEnterGame1) return canvas->SetSortingOrder(guide::kLiftedOrder);
    Reset();
}

void GUILinePathCross::OnGuideViewDismiss(std::string_view kind) {
    // Only this tutorial raised the order, so the end of another one leaves it alone.
    if (kind == guide::kFirstEnterGame1) canvas->SetSortingOrder(kOrder);
}

void GUILinePathCross::SetLineColor() { lineRenderer->SetColor(ColorConfig::currentSeriesColor()); }

void GUILinePathCross::GenerateCurve() { lineRenderer->SetPoints(anchorPointsList_); }

}  // namespace lexmoor

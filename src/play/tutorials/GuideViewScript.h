#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"

// What every tutorial view carries, and how a tutorial lifts a control above its dimmer.

namespace lexmoor {

/// Announces its view under a type name while the view is on show.
class GuideViewScript : public Component {
public:
    explicit GuideViewScript(std::string type) : guideViewType(std::move(type)) {}

    std::string guideViewType;
    /// Sends the top popup into the background while the view is on show.
    bool HidePopViewOnEnable = true;
    /// Brings it back when the view goes.
    bool ShowPopViewOnDisable = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The handler of a tutorial's confirmation.
class TipsView : public Component {
public:
    /// Takes the view off.
    void GotIt();
};

/// Stretches its view over the whole of its parent when it starts.
class FirstEnterGameGuideView : public Component {
private:
    void OnStart() override;
};

/// Lifts one object over a tutorial's dimmer, and lets it down again at once.
struct Guide {
    static void SetCanvas(Node& object, int sortingOrder);
    static void CancelCanvas(Node& object);
    /// The same, for an object that has to take touches over the dimmer. A canvas here carries its own touches.
    static void SetCanvasAndGR(Node& object, int sortingOrder) { SetCanvas(object, sortingOrder); }
    static void CancelCanvasAndGR(Node& object) { CancelCanvas(object); }
};

/// Raises its node by the banner's height, when a banner is shown, as it starts.
class GuideBannerRise : public Component {
private:
    void OnStart() override;
};

/// Keeps a tutorial's tip, its node, clear of the toolbar and of what the tutorial points at: just above the toolbar
/// when that leaves the spot free, else just above the spot if there is room under the top bar. A banner pushes the
/// toolbar up, and the tip with it. The node is a box in a parent that fills the screen.
class TipPlacement : public Component {
public:
    /// Moves the tip clear of `spot` too, a rectangle in world space, and keeps it clear of it from now on.
    void KeepClearOf(const Rect& spot);

private:
    void OnStart() override { Place(); }
    void Place();

    std::optional<Rect> spot_;
};

/// Keeps its node over another one, at the same size, scale and turn: a tutorial's copy of the board's letter panel,
/// in which each cell's place on the board is also its place here.
class GuideMirror : public Component {
public:
    Handle<Node> target;

    /// Brings the node in line now; it keeps in line each frame.
    void Follow();

private:
    void OnUpdate() override { Follow(); }
};

}  // namespace lexmoor

// What the engine tells the test driver about the screen.

#include "engine/Engine.h"
#include "engine/PointerInput.h"
#include "engine/SceneWalk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace lexmoor {
namespace {

/// In world units: about two canvas units.
constexpr float kSlack = 0.01f;

bool IsOnShow(const Label& label) { return label.IsRunning() && label.Alpha() > 0 && !label.PlainText().empty(); }

}  // namespace

std::vector<VisibleButton> Engine::VisibleButtons() {
    LayOut();
    const std::vector<ShownNode> scene = SceneWalk::BackToFront();
    std::vector<VisibleButton> buttons;
    for (const ShownNode& shown : scene) {
        const Button* button = shown.node->Get<Button>();
        if (!button || !button->IsInteractable()) continue;
        const Rect bounds = shown.node->WorldBounds();
        if (PointerInput::AreaAt(scene, bounds.Centre()) != button) continue;
        buttons.push_back({button, screen_.WorldToPixels().Bounds(bounds)});
    }
    return buttons;
}

std::vector<VisibleLabel> Engine::VisibleLabels() {
    LayOut();
    std::vector<VisibleLabel> labels;
    for (const ShownNode& shown : SceneWalk::BackToFront()) {
        const Label* label = shown.node->Get<Label>();
        if (!label || !IsOnShow(*label)) continue;
        const PaintState& state = shown.state;
        const Rect bounds = state.toWorld.Bounds(label->TextRect());
        const bool isWhole = state.clip.Grown(kSlack).Contains(bounds);
        const bool isAway = state.clip.Intersection(bounds).IsEmpty();
        // A mask that hides some of a label is a list or a board that has scrolled, not a label that does not fit.
        if (isAway || (state.isMasked && !state.clip.Contains(bounds.Centre()))) continue;
        labels.push_back({label, screen_.WorldToPixels().Bounds(bounds), label->Fits() && (isWhole || state.isMasked)});
    }
    return labels;
}

}  // namespace lexmoor

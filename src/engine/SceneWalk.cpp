/*
 * Flattens the scene tree into the list of nodes to draw or touch, handing each child its parent's
 * finished paint state by value, so siblings cannot affect each other.
 */
#include "engine/SceneWalk.h"

#include <algorithm>

#include "engine/Engine.h"

namespace lexmoor {
namespace {

constexpr float kLeastAlpha = 1.f / 512;
constexpr size_t kUsualNodeCount = 512;

}  // namespace

std::vector<ShownNode> SceneWalk::BackToFront() {
    std::vector<ShownNode> shown;
    shown.reserve(kUsualNodeCount);
    Visit(engine().Root(), {}, {.clip = engine().screen().WorldRect()}, shown);

    const auto order = [](const ShownNode& entry) { return entry.state.sortingOrder; };
    // The sort must be stable: nodes of equal sorting order keep their tree order, later over
    // earlier.
    if (!std::ranges::is_sorted(shown, {}, order)) std::ranges::stable_sort(shown, {}, order);
    return shown;
}

void SceneWalk::Visit(Node& node, const Rect& parentRect, PaintState state, std::vector<ShownNode>& shown) {
    if (!node.activeInTree_ || node.hidden_ || node.scale_.x == 0 || node.scale_.y == 0) return;

    state.toWorld = state.toWorld * node.ToParent(parentRect);
    state.drifts = state.drifts || node.Drifts();
    for (const auto& component : node.components_) {
        if (component->IsRunning()) component->Affect(state);
    }
    // Tested only after the components have had their say on alpha. Returning here drops the
    // children too.
    if (state.alpha < kLeastAlpha) return;

    const Rect rect = node.RectIn(parentRect);
    if (!node.components_.empty()) shown.push_back({&node, rect, state});
    for (const auto& child : node.children_) Visit(*child, rect, state, shown);
}

}  // namespace lexmoor

/*
 * Keeps a tree of rectangles in which a parent owns its children, and turns changes into follow-up
 * work: new activity for a branch, layouts to arrange again, or a redraw. Whether a node runs is
 * cached in `activeInTree_`, worked out from its own switches and its parent. World placement is
 * not cached but computed through the parents on request, so code that moves a node has to read it
 * before unlinking the node.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/Log.h"

namespace lexmoor {

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

// Takes one name off the path and leaves the rest to the child: in "Guide/GuideCanvas" the slash
// is at 5, so "Guide" is matched here and "GuideCanvas" below. Of siblings that share a name, the
// later one is tried when the search under the earlier one fails.
Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

Node& Node::AddChild(std::string name) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(name)));
    child.parent_ = this;
    child.activeInTree_ = activeInTree_;
    InvalidateLayout();
    return child;
}

Node& Node::Instantiate(const NodeTemplate& build, std::string name) {
    Node& child = AddChild(std::move(name));
    // `AddChild` has just copied the parent's activity, so it is taken back before the template
    // adds components. While `held_` is set, a `SetActive` in the template cannot wake the branch
    // either.
    child.held_ = true;
    child.activeInTree_ = false;
    build(child);
    child.held_ = false;
    child.UpdateActivity();
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    // Both calls need the old `parent_`: the first marks its layout too, the second may inherit
    // ambience through it.
    InvalidateLayout();
    Redraw();
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == parent_) return;
    if (&parent == this || parent.IsUnder(*this)) return LogError("\"{0}\" cannot be put under itself", name_);

    const Affine toWorld = LocalToWorld();
    parent.children_.push_back(Detach());
    parent_ = &parent;

    const Affine parentToWorld = parent.LocalToWorld();
    if (keep == Keep::WorldPlacement && parentToWorld.Determinant() != 0) {
        // Solves parentToWorld * local = toWorld. A mirror image shows as a negative determinant
        // and is given to the y scale: a local scale of (-1, 1) comes back as a half turn with
        // scale (1, -1), which is the same placement.
        const Affine local = parentToWorld.Inverse() * toWorld;
        SetLocalPosition(local.origin).SetRotation(local.xAxis.Angle());
        SetScale({local.xAxis.Length(), std::copysign(local.yAxis.Length(), local.Determinant())});
    }
    InvalidateLayout();
    UpdateActivity();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *parent_;
    std::unique_ptr<Node> self = Detach();
    // The count no longer includes this node: with four children, index 9 is clamped to 3, which
    // puts it last.
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    parent_ = &parent;
}

void Node::Destroy() { engine().doomed_.emplace_back(this); }

// Everything is disabled before anything hears of its destruction, and all of it is still there to be called.
void Node::NotifyDestroyed() {
    held_ = true;
    UpdateActivity();
    for (Component* component : ComponentsInTree()) component->NotifyDestroyed();
}

Node& Node::SetActive(bool active) {
    if (active_ == active) return *this;
    active_ = active;
    InvalidateLayout();
    UpdateActivity();
    return *this;
}

// The whole branch is switched before the first callback, so that a component finds its children active as it wakes.
void Node::UpdateActivity() {
    // Handles, because a callback may destroy a component that is still waiting in the list.
    std::vector<Handle<Component>> affected;
    SpreadActivity(affected);
    for (const Handle<Component>& component : affected) {
        if (component) component->Synchronize();
    }
}

void Node::SpreadActivity(std::vector<Handle<Component>>& affected) {
    const bool activeInTree = active_ && !held_ && (!parent_ || parent_->activeInTree_);
    // Activity reaches the children only through this value, so when it stays the same nothing
    // below can change.
    if (activeInTree == activeInTree_) return;
    activeInTree_ = activeInTree;
    if (!activeInTree) activeSpan_.Renew();
    for (const auto& component : components_) affected.emplace_back(component.get());
    for (const auto& child : children_) child->SpreadActivity(affected);
}

Node& Node::SetHidden(bool hidden) {
    Change(hidden_, hidden);
    return *this;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.node_ = this;
    attached.Synchronize();
    return attached;
}

void Node::Remove(Component* component) {
    if (!component || component->node_ != this || component->destroyed_) return;
    component->NotifyDestroyed();
    component->EndLife();
    // Its memory stays until the frame ends: it may be removing itself.
    const auto place = std::ranges::find(components_, component, &std::unique_ptr<Component>::get);
    // The place is looked up after `NotifyDestroyed`, since a callback may have shifted the list.
    engine().removed_.push_back(std::move(*place));
    components_.erase(place);
}

std::vector<Component*> Node::ComponentsInTree() const {
    std::vector<Component*> all;
    CollectComponents(all);
    return all;
}

void Node::CollectComponents(std::vector<Component*>& all) const {
    for (const auto& component : components_) all.push_back(component.get());
    for (const auto& child : children_) child->CollectComponents(all);
}

template <class T>
bool Node::Change(T& field, T value) {
    if (field == value) return false;
    field = value;
    Redraw();
    return true;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    if (Change(anchorMin_, min)) InvalidateLayout();
    if (Change(anchorMax_, max)) InvalidateLayout();
    return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
    if (Change(pivot_, pivot)) InvalidateLayout();
    return *this;
}

Node& Node::SetPosition(Vec2 position) {
    Change(position_, position);
    return *this;
}

Node& Node::SetSizeDelta(Vec2 delta) {
    if (Change(sizeDelta_, delta)) InvalidateLayout();
    return *this;
}

Node& Node::SetScale(Vec2 scale) {
    Change(scale_, scale);
    return *this;
}

Node& Node::SetRotation(float degrees) {
    Change(rotation_, degrees);
    return *this;
}

// `pivot_` is read as it stands, so set it first. With pivot (0.5, 0.5), min (10, 20) and max
// (-30, -40), the size delta is (-40, -60) and the position (-10, -10).
Node& Node::SetOffsets(Vec2 min, Vec2 max) { return SetSizeDelta(max - min).SetPosition(min + (max - min) * pivot_); }

Node& Node::Stretch(Insets insets) {
    return SetAnchors(anchor::kBottomLeft, anchor::kTopRight)
        .SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Node& Node::SetWorldPosition(Vec2 position) {
    return SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Affine Node::LocalToWorld() const {
    const Affine toParent = ToParent(ParentRect());
    return parent_ ? parent_->LocalToWorld() * toParent : toParent;
}

void Node::InvalidateLayout() {
    ++layoutRevision_;
    if (parent_) ++parent_->layoutRevision_;
    engine().layoutsAreStale_ = true;
}

void Node::Redraw() const {
    if (!activeInTree_) return;
    // A change made during the engine's ambient motion counts as drift, yet only an ambient node
    // is content with the ambient redraw below.
    drifts_ = IsAmbient() || engine().InAmbientMotion();
    if (IsAmbient()) return engine().RedrawAmbient();
    engine().Redraw();
}

}  // namespace lexmoor

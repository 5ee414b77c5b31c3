#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/Geometry.h"

namespace lexmoor {

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Fills in a new node. Nothing in it wakes before the template has returned, so it can wire components freely.
using NodeTemplate = std::function<void(Node&)>;

/// What stays when a node gets another parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// An object of the scene tree: a rectangle with components and children. Lengths are canvas units, y up; angles are
/// degrees anticlockwise. Its own space has its origin at its pivot. Setters answer the node, so they chain.
class Node : public Lifetime {
public:
    explicit Node(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The tree. Later children are drawn over earlier ones.

    Node* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    /// A descendant by its names from here, such as "Guide/GuideCanvas"; null when there is none.
    Node* Find(std::string_view path) const;
    bool IsUnder(const Node& ancestor) const;

    /// An active child of no size in the centre.
    Node& AddChild(std::string name);
    /// A child made by a template. It wakes whole, unless the template leaves it inactive.
    Node& Instantiate(const NodeTemplate& build, std::string name = {});
    void SetParent(Node& parent, Keep keep = Keep::LocalPlacement);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SendToBack() { SetSiblingIndex(0); }
    void BringToFront() { SetSiblingIndex(parent_->ChildCount() - 1); }
    /// Takes effect at the end of the frame.
    void Destroy();

    // Switches

    bool IsActive() const { return active_; }
    /// This and every ancestor is active.
    bool IsActiveInTree() const { return activeInTree_; }
    /// Ends when the node next stops being active in the tree.
    LifeId ActiveSpan() const { return activeSpan_.Life(); }
    Node& SetActive(bool active);
    /// Off and on again, which restarts what its components do when they are enabled.
    void Reactivate() { SetActive(false).SetActive(true); }
    /// A hidden node and all under it keep running, but are neither drawn nor touched.
    bool IsHidden() const { return hidden_; }
    Node& SetHidden(bool hidden);

    // Components

    /// On a node that is active in the tree the component wakes inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component of a class or interface, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// On this node and all under it, active or not, in tree order.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (Component* component : ComponentsInTree()) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }
    template <class T>
    T* GetInChildren() const {
        const std::vector<T*> all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Takes effect at once. Null is ignored.
    void Remove(Component* component);

    // The rectangle. Its anchors are fractions of the parent's rectangle; when they lie apart it stretches with it.

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    /// Of the pivot, from the anchors.
    Vec2 Position() const { return position_; }
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 Size() const { return SizeIn(ParentRect()); }
    Vec2 Scale() const { return scale_; }
    float Rotation() const { return rotation_; }

    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    Node& SetPivot(Vec2 pivot);
    Node& SetPosition(Vec2 position);
    Node& SetSizeDelta(Vec2 delta);
    /// The size itself, whatever the anchors.
    Node& SetSize(Vec2 size) { return SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_)); }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale({scale, scale}); }
    Node& SetRotation(float degrees);

    /// Where the lower-left and the upper-right corner lie from their anchors.
    Vec2 OffsetMin() const { return position_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    Node& SetOffsets(Vec2 min, Vec2 max);

    /// A size, with its pivot at an offset from one point of the parent: `Place(anchor::kTop, {0, -90}, {400, 80})`.
    Node& Place(Vec2 anchor, Vec2 position, Vec2 size) { return SetAnchor(anchor).SetPosition(position).SetSize(size); }
    /// Fills the parent, less the insets.
    Node& Stretch(Insets insets = {});

    // Spaces. The world has its origin in the middle of the screen, which is 10 world units tall.

    /// The rectangle in the node's own space.
    Rect LocalRect() const { return RectIn(ParentRect()); }
    /// Of the pivot, in the parent's space.
    Vec2 LocalPosition() const { return LocalPositionIn(ParentRect()); }
    Node& SetLocalPosition(Vec2 position) { return SetPosition(position_ + position - LocalPosition()); }
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    Node& SetWorldPosition(Vec2 position);
    Rect WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }
    Affine LocalToWorld() const;
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    /// Has the layouts of this node and of its parent arrange again.
    void InvalidateLayout();
    /// Has the screen drawn again, if this node is on it.
    void Redraw() const;
    /// What this node and all under it do is ambient motion: it goes on by itself, and a player does not follow it
    /// frame by frame, so it may be drawn at a lower rate.
    Node& SetAmbient(bool ambient) {
        ambient_ = ambient;
        return *this;
    }
    bool IsAmbient() const { return ambient_ || (parent_ && parent_->IsAmbient()); }
    /// Whether the last change of this node that showed was ambient motion.
    bool Drifts() const { return drifts_; }

private:
    friend class Engine;
    friend class Layout;
    friend class SceneWalk;

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsInTree() const;
    void CollectComponents(std::vector<Component*>& all) const;
    std::unique_ptr<Node> Detach();
    void UpdateActivity();
    void SpreadActivity(std::vector<Handle<Component>>& affected);
    void NotifyDestroyed();
    template <class T>
    bool Change(T& field, T value);

    Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect(); }
    Vec2 SizeIn(const Rect& parent) const { return parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_; }
    Rect RectIn(const Rect& parent) const {
        const Vec2 size = SizeIn(parent);
        return {-size * pivot_, size - size * pivot_};
    }
    Vec2 LocalPositionIn(const Rect& parent) const {
        return parent.At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) + position_;
    }
    Affine ToParent(const Rect& parent) const { return Affine::From(LocalPositionIn(parent), rotation_, scale_); }

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Span activeSpan_;

    Vec2 anchorMin_ = anchor::kCentre;
    Vec2 anchorMax_ = anchor::kCentre;
    Vec2 pivot_ = anchor::kCentre;
    Vec2 position_;
    Vec2 sizeDelta_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;

    bool active_ = true;
    bool activeInTree_ = false;
    bool held_ = false;  ///< Kept from being active while it is built or destroyed.
    bool hidden_ = false;
    bool ambient_ = false;
    mutable bool drifts_ = false;
    unsigned layoutRevision_ = 1;
};

}  // namespace lexmoor

#pragma once

#include <vector>

#include "engine/Node.h"

namespace lexmoor {

/// Reusable copies of one template. Free copies are inactive children of the pool's node; the last returned is the
/// first handed out.
class ObjectPoolSimple : public Component {
public:
    explicit ObjectPoolSimple(NodeTemplate copyTemplate, int initialCapacity = 0)
        : template_(std::move(copyTemplate)), initialCapacity_(initialCapacity) {}

    /// An active copy, still under the pool: the caller gives it its parent.
    Node& New();
    /// The same, by a component that the template has.
    template <class T>
    T& New() {
        return *Handle<T>(New().Get<T>());
    }
    /// Ignores null, and a copy that is already free or another pool's.
    void Return(Node* copy);
    void Return(Component* copy) { Return(copy ? &copy->node() : nullptr); }
    /// Destroys every copy, free or in use.
    void Clear();
    /// Makes `initialCapacity` further free copies, as waking does.
    void Initialize();

private:
    void OnWake() override { Initialize(); }
    void AddFreeCopy();

    NodeTemplate template_;
    int initialCapacity_;
    std::vector<Handle<Node>> avaiable_;
    std::vector<Handle<Node>> used_;
};

}  // namespace lexmoor

#pragma once

#include "engine/Node.h"

namespace lexmoor {

enum class LayoutConstraint { EqualWidth, EqualHeight };

/// Keeps one side of its node at the same side of another, times a ratio, plus a constant.
class GUIAutoLayout : public Component {
public:
    Handle<Node> ReferenceObject;
    LayoutConstraint constraint = LayoutConstraint::EqualWidth;
    float aspectRatio = 1;
    float constant = 0;

private:
    void OnUpdate() override {
        if (!ReferenceObject) return;
        const Vec2 own = node().Size();
        const Vec2 wanted = ReferenceObject->Size() * aspectRatio + Vec2{constant, constant};
        node().SetSizeDelta(constraint == LayoutConstraint::EqualWidth ? Vec2{wanted.x, own.y} : Vec2{own.x, wanted.y});
    }
};

}  // namespace lexmoor

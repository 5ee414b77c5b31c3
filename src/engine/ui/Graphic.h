#pragma once

#include "engine/Node.h"
#include "platform/Color.h"

namespace lexmoor {

/// A component that draws in a colour. Disabling it hides it. It takes no touches: add a `TouchArea` for that.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Change(color_, color); }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

protected:
    explicit Graphic(Color color = kWhite) : color_(color) {}

    /// Sets a field that shows. True when it was different.
    template <class T>
    bool Change(T& field, T value) {
        if (field == value) return false;
        field = std::move(value);
        if (IsRunning()) node().Redraw();
        return true;
    }

private:
    Color color_;
};

}  // namespace lexmoor

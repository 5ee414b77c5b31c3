#pragma once

#include <array>

#include "engine/Component.h"

namespace lexmoor {

class Label;

/// Shows the screen's density.
class DPIDisplay : public Component {
public:
    Handle<Label> t;

private:
    void OnStart() override;
};

/// Shows the frame rate in the screen's top left corner, through the label on its node, and warns for a second after a
/// slow frame. For developers only.
class FPS : public Component {
public:
    /// Over the last 60 frames; too high until there have been that many.
    int ComputeFPS() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Label> label_;
    std::array<float, 60> frameTimes_{};
    size_t nextSlot_ = 0;
    double warnUntil_ = 0;
    int lastWarnFPS_ = 0;
};

}  // namespace lexmoor

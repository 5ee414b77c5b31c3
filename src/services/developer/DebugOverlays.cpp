/*
 * Two on-screen readouts: one writes the screen density once at the start, the other rewrites its
 * label on each update from a ring of recent frame times, adding a short warning after a slow
 * frame.
 */
#include "services/developer/DebugOverlays.h"

#include <numeric>

#include "data/GameConfig.h"
#include "engine/ui/Label.h"

namespace lexmoor {
namespace {

constexpr float kSlowFrameSeconds = 0.02f;
constexpr double kWarningSeconds = 1;
constexpr float kLinesOnScreen = 50;
constexpr Color kYellow{1, 0.92f, 0.016f};

/// Cut to a whole number, but not from 60 to 59 by the rounding of the frame times.
int Rate(size_t frames, double seconds) { return seconds > 0 ? static_cast<int>(frames / seconds + 1e-3) : 0; }

}  // namespace

void DPIDisplay::OnStart() { t->SetText(Format(u"DPI:{0}", platform().device.dotsPerInch)); }

int FPS::ComputeFPS() const {
    return Rate(frameTimes_.size(), std::accumulate(frameTimes_.begin(), frameTimes_.end(), 0.0));
}

void FPS::OnStart() {
    if (!GameConfig::IsShowTestBtn) {
        node().SetActive(false);
        return;
    }
    const Vec2 line{engine().CanvasSize().x, engine().CanvasSize().y / kLinesOnScreen};
    node().SetPivot(anchor::kTopLeft).Place(anchor::kTopLeft, {}, line);
    label_ = &node().GetOrAdd<Label>().SetFontSize(line.y).SetAlignment(anchor::kTopLeft);
    label_->SetColor(kYellow);
}

void FPS::OnUpdate() {
    const FrameTime& time = engine().Time();
    // The oldest time is overwritten, and the slot wraps from 59 to 0; the average needs no order
    // among the slots.
    frameTimes_[nextSlot_] = time.delta;
    nextSlot_ = (nextSlot_ + 1) % frameTimes_.size();
    // A frame of 0.025 s shows as 40, from that one frame and not the average. Another slow frame
    // replaces the figure and restarts the second.
    if (time.delta > kSlowFrameSeconds) {
        warnUntil_ = time.realNow + kWarningSeconds;
        lastWarnFPS_ = Rate(1, time.delta);
    }
    const Text warning = time.realNow < warnUntil_ ? u" Low FPS: " + ToText(lastWarnFPS_) : u"";
    label_->SetText(ToText(ComputeFPS()) + warning);
}

}  // namespace lexmoor

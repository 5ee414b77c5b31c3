#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

namespace lexmoor {

/// A tween as the engine holds it. With steps instead of `apply` it is a sequence.
struct TweenState {
    /// Shows an eased progress: 0 is the start and 1 the end.
    using Apply = std::function<void(float)>;

    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    LifeId owner;
    LifeId target;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::optional<Curve> curve;
    bool unscaledTime = false;

    /// Reads the starting value, and answers how to move on from it.
    std::function<Apply()> begin;
    Apply apply;
    std::vector<Step> steps;
    double lastAppendedAt = 0;
    Tween::Callback onStart, onUpdate, onComplete, onKill;

    double elapsed = 0;  ///< The delay included.
    double shownTime = 0;
    int64_t shownLoop = 0;
    bool begun = false;
    bool done = false;
    bool paused = false;
    bool killed = false;
    bool inSequence = false;

    bool IsAlive() const { return !killed && owner.IsAlive() && target.IsAlive(); }
    double TotalDuration() const;
    /// Shows the state at a time after the delay, running the callbacks on the way.
    void GoTo(double time);
    void Kill();

private:
    void Show(double timeInLoop);
    void ShowSteps(double time);
    void Rewind();
};

}  // namespace lexmoor

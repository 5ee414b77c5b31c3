#pragma once

#include "engine/FrameTime.h"
#include "engine/tween/TweenState.h"

namespace lexmoor {

/// Plays every tween, in the order they were made.
class Tweens {
public:
    float timeScale = 1;

    Tween Add(TweenState state);
    /// Those of a target that play by themselves.
    std::vector<Tween> Of(LifeId target) const;
    void Advance(const FrameTime& time);

    /// Shows a tween at a time that includes its delay, and ends it if that is its end.
    static void MoveTo(TweenState& tween, double elapsed);

private:
    std::vector<std::shared_ptr<TweenState>> playing_;
};

}  // namespace lexmoor

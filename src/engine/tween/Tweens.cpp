/*
 * Holds the playing tweens and moves each unpaused one by a scaled frame. MoveTo takes off the
 * delay, passes the rest to GoTo and kills a tween that is done. Killed tweens leave the list only
 * after the loop, so the indexes hold while callbacks run.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/Engine.h"

namespace lexmoor {

Tween Tweens::Add(TweenState state) {
    return Tween(playing_.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

std::vector<Tween> Tweens::Of(LifeId target) const {
    std::vector<Tween> found;
    for (const auto& tween : playing_) {
        if (tween->target == target && !tween->inSequence && tween->IsAlive()) found.emplace_back(tween);
    }
    return found;
}

void Tweens::Advance(const FrameTime& time) {
    // Tweens that callbacks make are added behind, and first move in the next frame.
    for (size_t i = 0, count = playing_.size(); i < count; ++i) {
        TweenState& tween = *playing_[i];
        if (tween.inSequence) continue;
        if (!tween.IsAlive()) {
            // A tween whose target is gone still gets its onKill here, as long as its owner lives.
            tween.Kill();
        } else if (!tween.paused) {
            const Engine::AmbientMotion ambient(tween.loops == kForever);
            MoveTo(tween, tween.elapsed + (tween.unscaledTime ? time.realDelta : time.delta) * timeScale);
        }
    }
    // A tween put in a sequence is held by that sequence's steps and moved by them.
    std::erase_if(playing_, [](const auto& tween) { return tween->killed || tween->inSequence; });
}

void Tweens::MoveTo(TweenState& tween, double elapsed) {
    tween.elapsed = elapsed;
    if (!HasReached(elapsed, tween.delay)) return;
    tween.GoTo(std::max(0.0, elapsed - tween.delay));
    if (tween.done) tween.Kill();
}

}  // namespace lexmoor

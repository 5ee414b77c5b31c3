/*
 * Implements the handle: it holds no settings itself but locks the shared `TweenState` and changes
 * that. Setters and controls go through `With`, which skips a state that is gone or killed and
 * returns the handle for chaining. Sequences are states too, with a sorted list of steps, a
 * growing duration and the time of the last append. The free functions look tweens up by the life
 * of their target.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

namespace lexmoor {

template <class Change>
Tween Tween::With(Change change) const {
    // A copy: the change may run a callback that assigns to this handle.
    const Tween self = *this;
    // The lock also keeps the state alive until `change` returns, even if a callback in it drops
    // the last other reference.
    if (const auto state = state_.lock(); state && !state->killed) change(*state);
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        // Any negative count means for ever, and 0 plays once.
        state.loops = count < 0 ? kForever : std::max(count, 1);
        state.loopType = type;
    });
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    return With([&](TweenState& state) { state.unscaledTime = unscaled; });
}

Tween Tween::SetTarget(const Lifetime& target) const {
    return With([&](TweenState& state) { state.target = target.Life(); });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
    return With([&](TweenState& state) { state.onKill = std::move(callback); });
}

Tween Tween::Insert(float atSeconds, Tween step) const {
    return With([&](TweenState& sequence) {
        const auto tween = step.state_.lock();
        if (!tween) return;
        tween->inSequence = true;
        // An endless step would leave the sequence without an end.
        if (tween->loops == kForever) tween->loops = 1;
        // The step's delay becomes part of its start: inserted at 1 s with a delay of 0.5 s, it
        // starts at 1.5 s. Delay and length are read here, so set them on the step before
        // inserting it.
        const double start = atSeconds + tween->delay;
        // Keeps the steps in order of start, and those that start together in the order they were
        // inserted.
        const auto place = std::ranges::upper_bound(sequence.steps, start, {}, &TweenState::Step::start);
        sequence.steps.insert(place, {start, tween});
        sequence.duration = std::max(sequence.duration, start + tween->TotalDuration());
    });
}

Tween Tween::Append(Tween step) const {
    // Moves the mark to the current end, then joins there. After appending 1 s and joining 2 s,
    // both start at 0 and the next append starts at 2 s.
    return With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; }).Join(std::move(step));
}

Tween Tween::Join(Tween step) const {
    return With([&](TweenState& sequence) { Insert(static_cast<float>(sequence.lastAppendedAt), step); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& sequence) {
        // The mark goes to the start of the gap. After a step of 1 s and an interval of 0.5 s,
        // `Join` places a step at 1 s and `Append` at 1.5 s.
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += seconds;
    });
}

Tween Tween::AppendCallback(Callback callback) const {
    // The callback rides on an empty sequence of no length, as what it does on completion.
    return With(
        [&](TweenState& sequence) { Append(Animator(sequence.owner).Sequence().OnComplete(std::move(callback))); });
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const { return IsActive() && !state_.lock()->paused; }

float Tween::Position() const {
    const auto state = state_.lock();
    // `elapsed` includes the delay, so the position stays 0 until the delay has passed.
    return state ? static_cast<float>(std::clamp(state->elapsed - state->delay, 0.0, state->TotalDuration())) : 0;
}

void Tween::Pause() const {
    With([](TweenState& state) { state.paused = true; });
}

void Tween::Play() const {
    With([](TweenState& state) { state.paused = false; });
}

void Tween::Seek(float seconds) const {
    // `MoveTo` counts from before the delay, so the delay is added back.
    With([&](TweenState& state) { Tweens::MoveTo(state, state.delay + std::max(seconds, 0.f)); });
}

void Tween::Complete() const {
    With([](TweenState& state) {
        // An endless tween has no end to move to, and one already done isn't moved there again;
        // both are still killed below.
        if (state.loops != kForever && !state.done) Tweens::MoveTo(state, state.delay + state.TotalDuration());
        state.Kill();
    });
}

void Tween::Kill() const {
    With([](TweenState& state) { state.Kill(); });
}

void KillTweens(const Lifetime& target) {
    for (const Tween& tween : engine().tweens().Of(target.Life())) tween.Kill();
}

void CompleteTweens(const Lifetime& target) {
    // Each tween is first moved to its end and then killed, except endless ones, which stop where
    // they are.
    for (const Tween& tween : engine().tweens().Of(target.Life())) tween.Complete();
}

bool IsTweening(const Lifetime& target) { return !engine().tweens().Of(target.Life()).empty(); }

float TweenTimeScale() { return engine().tweens().timeScale; }

void SetTweenTimeScale(float scale) { engine().tweens().timeScale = scale; }

}  // namespace lexmoor

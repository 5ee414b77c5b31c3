/*
 * Turns a time into what a tween shows: one eased value through `apply`, or a sequence through its
 * steps. GoTo picks the loop and the time within it, Show eases that or hands it to ShowSteps, and
 * ShowSteps calls GoTo on the children with times counted from their own start. Rewind leaves
 * `begun` set, so `begin` and onStart run at most once.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <limits>

#include "engine/FrameTime.h"

namespace lexmoor {
namespace {

/// By value: a callback may replace itself.
void Run(Tween::Callback callback) {
    if (callback) callback();
}

}  // namespace

double TweenState::TotalDuration() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : duration * loops;
}

// Any callback may kill this tween or destroy what it changes, hence the checks between the steps.
void TweenState::GoTo(double time) {
    if (!IsAlive()) return;
    if (!std::exchange(begun, true)) {
        if (begin) apply = begin();
        Run(onStart);
    }

    const bool ends = HasReached(time, TotalDuration());
    // With a duration of 2 and 3 Yoyo loops, time 2.5 gives loop 1 and 0.5 within it, shown as 1.5
    // because odd loops run backwards.
    const int64_t loop = ends ? loops - 1 : duration > 0 ? static_cast<int64_t>(time / duration) : 0;
    const double timeInLoop = ends ? duration : std::min(time - loop * duration, duration);
    const auto runsBackwards = [this](int64_t index) { return loopType == LoopType::Yoyo && index % 2 == 1; };
    // One long frame can jump past the end of a sequence's loop. Playing the old loop out first
    // lets its last steps finish and call back; Rewind then clears their `done` for the next
    // round.
    if (loop != shownLoop && !steps.empty()) {
        Show(runsBackwards(shownLoop) ? 0 : duration);
        if (loopType == LoopType::Restart) Rewind();
    }
    shownLoop = loop;
    Show(runsBackwards(loop) ? duration - timeInLoop : timeInLoop);

    if (IsAlive()) Run(onUpdate);
    if (IsAlive() && !std::exchange(done, ends) && ends) Run(onComplete);
}

void TweenState::Show(double timeInLoop) {
    if (!IsAlive()) return;
    if (!apply) return ShowSteps(timeInLoop);
    const float progress = duration > 0 ? static_cast<float>(timeInLoop / duration) : 1;
    apply(curve ? curve->Evaluate(progress) : Evaluate(ease, progress));
}

void TweenState::ShowSteps(double time) {
    const bool forwards = time >= std::exchange(shownTime, time);
    for (size_t i = 0; i < steps.size() && IsAlive(); ++i) {
        // The copy shares ownership of the step's tween while its callbacks run.
        const Step step = steps[forwards ? i : steps.size() - 1 - i];
        TweenState& tween = *step.tween;
        if (!HasReached(time, step.start)) {
            if (!forwards) tween.Rewind();
        } else if (!tween.done || !HasReached(time - step.start, tween.TotalDuration())) {
            tween.GoTo(std::max(0.0, time - step.start));
        }
    }
}

void TweenState::Rewind() {
    if (!begun || !IsAlive()) return;
    if (apply) apply(0);
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) step->tween->Rewind();
    done = false;
    shownTime = 0;
    shownLoop = 0;
}

void TweenState::Kill() {
    // Set first, so that an onKill which kills this tween again stops here.
    if (std::exchange(killed, true)) return;
    for (const Step& step : steps) step.tween->Kill();
    if (owner.IsAlive()) Run(onKill);
}

}  // namespace lexmoor

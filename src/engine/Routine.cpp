/*
 * Decides when a suspended routine may go on: a wait is a phase plus thresholds of frame and time
 * that must all be met, and an inner routine has to end before its outer one resumes.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"

namespace lexmoor {

Wait Wait::NextFrame() {
    Wait wait;
    wait.firstFrame_ = engine().Time().frame + 1;
    return wait;
}

Wait Wait::EndOfFrame() {
    Wait wait;
    wait.phase_ = FramePhase::End;
    return wait;
}

Wait Wait::Seconds(float seconds) {
    Wait wait = NextFrame();
    wait.time_ = engine().Time().now + seconds;
    return wait;
}

Wait Wait::RealSeconds(float seconds) {
    Wait wait = NextFrame();
    wait.realTime_ = engine().Time().realNow + seconds;
    return wait;
}

bool Wait::IsOver(FramePhase phase) const {
    const FrameTime& time = engine().Time();
    return phase == phase_ && time.frame >= firstFrame_ && HasReached(time.now, time_) &&
           HasReached(time.realNow, realTime_);
}

bool Routine::Advance(FramePhase phase) {
    promise_type& state = frame_.promise();
    while (!frame_.done()) {
        if (state.inner && !state.inner->Advance(phase)) return false;
        if (state.wait && !state.wait->IsOver(phase)) return false;
        // Cleared before resuming, as the pointers lead to locals of the coroutine that die when
        // it goes on. A newly awaited routine starts in the same call; a new wait returns first.
        state = {};
        frame_.resume();
        if (state.wait) return false;
    }
    return true;
}

}  // namespace lexmoor

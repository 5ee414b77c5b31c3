/*
 * Turns a component's own switch and its node's activity into wake, enable, disable and destroy
 * callbacks, and ties delayed calls and routines to its life. Changes of state meet in
 * Synchronize, which acts only where the wanted state differs from the running one, so calling it
 * again does no harm.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace lexmoor {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (node_) Synchronize();
}

// Each callback may switch things again, so every step looks at the state afresh.
void Component::Synchronize() {
    // Waking looks at the node and not at the component's own switch, so a disabled component
    // wakes too, but only once.
    if (!awake_ && !destroyed_ && node_->IsActiveInTree()) {
        awake_ = true;
        OnWake();
    }
    const bool shouldRun = enabled_ && !destroyed_ && node_->IsActiveInTree();
    if (shouldRun == running_) return;

    // Set before the callbacks, so that one which switches the component again compares against
    // the new state.
    running_ = shouldRun;
    engine().Redraw();
    if (running_) {
        engine().scheduler().Enlist(*this);
        OnEnable();
    } else {
        // The span ends first, so listeners added with AddWhileEnabled are already silent while
        // OnDisable runs.
        enabledSpan_.Renew();
        OnDisable();
    }
}

void Component::NotifyDestroyed() {
    if (std::exchange(destroyed_, true)) return;
    // With the flag set this can only switch off, so a running component gets OnDisable before
    // OnDestroy.
    Synchronize();
    if (awake_) OnDestroy();
}

void Component::CallLater(std::string_view name, float seconds, std::function<void()> action) {
    engine().scheduler().AddCall(Life(), name, seconds, 0, std::move(action));
}

void Component::CallRepeating(std::string_view name, float firstAfter, float interval, std::function<void()> action) {
    engine().scheduler().AddCall(Life(), name, firstAfter, interval, std::move(action));
}

void Component::CancelCall(std::string_view name) { engine().scheduler().CancelCalls(Life(), name); }

void Component::CancelAllCalls() { engine().scheduler().CancelCalls(Life(), std::nullopt); }

LifeId Component::StartRoutine(Routine routine) {
    if (!node_->IsActiveInTree()) return {};
    return engine().scheduler().StartRoutine(Life(), node_->ActiveSpan(), std::move(routine));
}

void Component::StopAllRoutines() { engine().scheduler().StopRoutines(Life(), std::nullopt); }

}  // namespace lexmoor

/*
 * Runs starts, updates, delayed calls and routines for components. Each entry carries a life or
 * span that is tested just before it runs, so ending that life is enough to silence it. Entries
 * are mostly marked first and erased after a pass, because the code being run may itself add or
 * cancel entries.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"

namespace lexmoor {

/// Stopping only marks it: a routine may stop itself, and its frame must outlast the run it is in.
class Scheduler::RunningRoutine : public Lifetime {
public:
    RunningRoutine(LifeId owner, LifeId span, Routine routine)
        : owner_(owner), span_(span), routine_(std::move(routine)) {}

    LifeId Owner() const { return owner_; }
    bool IsRunning() const { return Life().IsAlive() && owner_.IsAlive() && span_.IsAlive(); }
    void Stop() { EndLife(); }
    void Advance(FramePhase phase) {
        if (IsRunning() && routine_.Advance(phase)) Stop();
    }

private:
    LifeId owner_;
    LifeId span_;
    Routine routine_;
};

Scheduler::Scheduler(const FrameTime& time) : time_(time) {}

Scheduler::~Scheduler() = default;

void Scheduler::Enlist(Component& component) {
    if (!component.started_) starting_.push_back({&component, component.EnabledSpan()});
    if (component.updates_) updating_.push_back({&component, component.EnabledSpan()});
}

// These loops go by index because what they call adds to the lists.
void Scheduler::RunStarts() {
    // The size is read afresh each time, so a component enlisted by an `OnStart` still starts in
    // this pass.
    for (size_t i = 0; i < starting_.size(); ++i) {
        const auto [component, span] = starting_[i];
        // The span is tested before the pointer is used. `started_` is set before the call, so a
        // second entry for the component does not start it twice.
        if (span.IsAlive() && !std::exchange(component->started_, true)) component->OnStart();
    }
    starting_.clear();
}

void Scheduler::RunUpdates() {
    // The count is fixed, so whatever is enlisted during the pass first updates in the next one.
    for (size_t i = 0, count = updating_.size(); i < count; ++i) {
        const auto [component, span] = updating_[i];
        if (span.IsAlive()) component->OnUpdate();
    }
    std::erase_if(updating_, [](const Enlisted& entry) { return !entry.span.IsAlive() || !entry.component->updates_; });
}

void Scheduler::AddCall(LifeId owner, std::string_view name, float delay, float interval,
                        std::function<void()> action) {
    calls_.push_back(std::make_unique<Call>(owner, std::string(name), time_.now + delay, interval, std::move(action)));
}

void Scheduler::CancelCalls(LifeId owner, std::optional<std::string_view> name) {
    for (const auto& call : calls_) {
        // Only disowned, since the call may be the one now running; `RunDueCalls` erases it later.
        if (call->owner == owner && (!name || call->name == *name)) call->owner = {};
    }
}

void Scheduler::RunDueCalls() {
    // Collected up front, so a call added by an action waits for the next pass. The pointers stay
    // valid when `calls_` grows, as each call is allocated on its own.
    std::vector<Call*> due;
    for (const auto& call : calls_) {
        if (HasReached(time_.now, call->due)) due.push_back(call.get());
    }
    std::ranges::stable_sort(due, {}, &Call::due);

    for (Call* call : due) {
        if (!call->owner.IsAlive()) continue;
        if (call->interval > 0) {
            // Counts from the due time, not from now, so a late run does not shift the rhythm: due
            // at 1.0 with interval 0.5 and run at 2.2, it is next due at 1.5 and catches up one
            // run per pass.
            call->due += call->interval;
        } else {
            call->owner = {};
        }
        call->action();
    }
    std::erase_if(calls_, [](const auto& call) { return !call->owner.IsAlive(); });
}

LifeId Scheduler::StartRoutine(LifeId owner, LifeId span, Routine routine) {
    RunningRoutine& running =
        *routines_.emplace_back(std::make_unique<RunningRoutine>(owner, span, std::move(routine)));
    // The routine runs to its first wait inside this call; if it ends there, the life returned is
    // already over.
    running.Advance(FramePhase::Update);
    return running.Life();
}

void Scheduler::StopRoutines(LifeId owner, std::optional<LifeId> routine) {
    for (const auto& running : routines_) {
        if (running->Owner() == owner && (!routine || running->Life() == *routine)) running->Stop();
    }
}

void Scheduler::AdvanceRoutines(FramePhase phase) {
    // A routine started during the pass has had its first run already and is left for the next
    // pass.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) routines_[i]->Advance(phase);
    std::erase_if(routines_, [](const auto& running) { return !running->IsRunning(); });
}

}  // namespace lexmoor

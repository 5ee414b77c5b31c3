#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/FrameTime.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace lexmoor {

class Component;

/// Runs what components have coming: their start, their updates, their delayed calls and their routines. The game
/// reaches it through `Component`.
class Scheduler {
public:
    explicit Scheduler(const FrameTime& time);
    ~Scheduler();

    /// For a component that has just begun to run.
    void Enlist(Component& component);
    void RunStarts();
    void RunUpdates();

    /// An interval of 0 calls once.
    void AddCall(LifeId owner, std::string_view name, float delay, float interval, std::function<void()> action);
    void CancelCalls(LifeId owner, std::optional<std::string_view> name);
    void RunDueCalls();

    LifeId StartRoutine(LifeId owner, LifeId span, Routine routine);
    void StopRoutines(LifeId owner, std::optional<LifeId> routine);
    void AdvanceRoutines(FramePhase phase);

private:
    struct Enlisted {
        Component* component;
        LifeId span;
    };
    struct Call {
        LifeId owner;
        std::string name;
        double due;
        float interval;
        std::function<void()> action;
    };
    class RunningRoutine;

    const FrameTime& time_;
    std::vector<Enlisted> starting_;
    std::vector<Enlisted> updating_;
    std::vector<std::unique_ptr<Call>> calls_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
};

}  // namespace lexmoor

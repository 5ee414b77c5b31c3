#pragma once

#include "platform/Workers.h"

namespace lexmoor {

/// The thread that a stand-in answers from.
class ServiceThread {
public:
    enum class Pace {
        Free,
        Lockstep,  ///< Every job has ended when `Post` returns, so a run repeats exactly.
    };

    explicit ServiceThread(Pace pace) : pace_(pace) {}

    /// Not from a job.
    void Post(std::function<void()> job) {
        thread_.Run(std::move(job));
        if (pace_ == Pace::Lockstep) thread_.AwaitIdle();
    }

private:
    Pace pace_;
    Workers thread_;
};

}  // namespace lexmoor

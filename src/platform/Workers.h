#pragma once

#include <functional>
#include <memory>

namespace lexmoor {

/// Runs jobs off the main thread, one at a time in the order given. Ending waits for them.
class Workers {
public:
    Workers();
    ~Workers();

    void Run(std::function<void()> job);
    /// Blocks until every job given so far has ended. The driver calls this before a frame, so that runs repeat.
    void AwaitIdle();

private:
    struct Queue;
    std::unique_ptr<Queue> queue_;
};

}  // namespace lexmoor

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace lexmoor {

/// Brings callbacks from other threads to the main one.
class MainThreadQueue {
public:
    /// A callback for any thread, which has `action` run at the next `Drain`. It may outlive the queue, and then does
    /// nothing.
    template <class Action>
    auto Deferring(Action action) const {
        return [weak = std::weak_ptr(waiting_), action](auto... args) {
            const auto waiting = weak.lock();
            if (!waiting) return;
            const std::lock_guard lock(waiting->mutex);
            waiting->actions.push_back([action, args...] { action(args...); });
        };
    }

    /// Runs what has arrived, in the order of arrival.
    void Drain() {
        for (const auto& action : TakeAll()) action();
    }

private:
    using Actions = std::vector<std::function<void()>>;

    struct Waiting {
        std::mutex mutex;
        Actions actions;
    };

    Actions TakeAll() {
        const std::lock_guard lock(waiting_->mutex);
        return std::exchange(waiting_->actions, {});
    }

    std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
};

}  // namespace lexmoor

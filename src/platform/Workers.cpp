/*
 * Keeps a queue of jobs and a single thread that works through it. Run adds a job at the back,
 * Serve takes it from the front on the worker thread, and AwaitIdle and the destructor wait for
 * the queue to drain. One mutex guards the queue and the ending flag, and one condition variable
 * announces changes to both sides.
 */
#include "platform/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/Log.h"

namespace lexmoor {

struct Workers::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;  ///< The first stays here, emptied, while it runs.
    bool ending = false;
    std::thread thread;

    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            // Checked before ending counts, so jobs still queued when the destructor runs are
            // carried out first.
            changed.wait(lock, [this] { return ending || !jobs.empty(); });
            if (jobs.empty()) return;
            std::function<void()> job = std::move(jobs.front());
            // Unlocked while the job runs, so that Run can queue more meanwhile.
            lock.unlock();
            RunLogged(std::move(job));
            lock.lock();
            // Popped only now: an empty queue thus also means that no job is running, which is
            // what AwaitIdle relies on.
            jobs.pop_front();
            changed.notify_all();
        }
    }

    static void RunLogged(std::function<void()> job) {
        try {
            job();
        } catch (const std::exception& failure) {
            LogError("A background job failed: {0}", failure.what());
        }
    }
};

Workers::Workers() : queue_(std::make_unique<Queue>()) {}

Workers::~Workers() {
    {
        const std::lock_guard lock(queue_->mutex);
        queue_->ending = true;
    }
    queue_->changed.notify_all();
    // There is no thread to join if Run was never called.
    if (queue_->thread.joinable()) queue_->thread.join();
}

void Workers::Run(std::function<void()> job) {
    const std::lock_guard lock(queue_->mutex);
    queue_->jobs.push_back(std::move(job));
    // The thread starts with the first job; Serve then waits for the mutex until Run lets go of
    // it.
    if (!queue_->thread.joinable()) queue_->thread = std::thread(&Queue::Serve, queue_.get());
    queue_->changed.notify_all();
}

void Workers::AwaitIdle() {
    std::unique_lock lock(queue_->mutex);
    queue_->changed.wait(lock, [this] { return queue_->jobs.empty(); });
}

}  // namespace lexmoor

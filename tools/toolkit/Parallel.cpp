/*
 * Runs jobs by letting a pool of threads take indices from one shared atomic counter, so a slow
 * job holds up only the thread it is on. Each exception waits in its index's own slot until the
 * threads are joined.
 */
#include "toolkit/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace lexmoor::toolkit {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };

    // hardware_concurrency() may return 0 when the number is unknown.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(cores, count)) workers.emplace_back(work);
    // Destroying a jthread joins it, so after this line nothing writes to `failures` any more.
    workers.clear();

    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace lexmoor::toolkit

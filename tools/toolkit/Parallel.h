#pragma once

#include <cstddef>
#include <functional>

namespace lexmoor::toolkit {

/// Calls `job(0)` to `job(count - 1)` on every core and waits for them all. If jobs throw, the others still run, and
/// the exception of the lowest index is rethrown, so a failing build reports the same error each time.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace lexmoor::toolkit

/*
 * Collects log lines with their levels under a mutex, so that a test can read them while other
 * threads still log.
 */
#include "support/CapturedLog.h"

#include <algorithm>

namespace lexmoor {

std::vector<std::string> CapturedLog::Lines(LogLevel least) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> chosen;
    for (const auto& [level, line] : lines_) {
        if (level >= least) chosen.push_back(line);
    }
    return chosen;
}

int CapturedLog::Count(std::string_view part) const {
    // Lines takes the lock and returns a copy. Holding the mutex here as well would deadlock,
    // because it is not recursive.
    return std::ranges::count_if(Lines(), [&](const std::string& line) { return line.find(part) != line.npos; });
}

void CapturedLog::Clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

void CapturedLog::Add(LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(level, line);
}

}  // namespace lexmoor

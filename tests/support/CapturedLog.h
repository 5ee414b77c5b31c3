#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace lexmoor {

/// Keeps the log for as long as it lives.
class CapturedLog {
public:
    /// The lines of at least that level, oldest first.
    std::vector<std::string> Lines(LogLevel least = LogLevel::Info) const;
    std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
    /// How many lines contain `part`.
    int Count(std::string_view part) const;
    bool Has(std::string_view part) const { return Count(part) > 0; }
    void Clear();

private:
    void Add(LogLevel level, std::string_view line);

    mutable std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
    LogSink sink_{std::bind_front(&CapturedLog::Add, this)};
};

}  // namespace lexmoor

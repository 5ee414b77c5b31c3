#pragma once

#include <memory>
#include <string>

#include "platform/Log.h"

namespace spdlog {
class logger;
}

namespace lexmoor {

/// Writes the log to standard error and to a file of bounded size, which keeps one older file beside it.
class LogFile {
public:
    /// Lines below `leastOnConsole` go to the file only; with no level, all do. A file that cannot be written is no
    /// reason not to play.
    LogFile(const std::string& path, std::optional<LogLevel> leastOnConsole);
    ~LogFile();

    void Write(LogLevel level, std::string_view line);

private:
    std::unique_ptr<spdlog::logger> logger_;
};

}  // namespace lexmoor

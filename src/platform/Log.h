#pragma once

#include <functional>
#include <string_view>

#include "platform/Format.h"

namespace lexmoor {

enum class LogLevel { Info, Warning, Error };

/// Safe on any thread. Goes to the newest `LogSink`, or to standard error when there is none.
void Log(LogLevel level, std::string_view line);

/// Receives the log for as long as it lives, one line at a time.
class LogSink {
public:
    using Writer = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Writer writer);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Writer writer_;
};

/// With arguments the line is a `Format` pattern; alone it is logged as it stands.
template <LogLevel Level>
struct Logger {
    void operator()(std::string_view line) const { Log(Level, line); }
    template <class... Args>
    void operator()(std::string_view pattern, const Args&... args) const {
        Log(Level, Format(pattern, args...));
    }
};

inline constexpr Logger<LogLevel::Info> LogInfo;
inline constexpr Logger<LogLevel::Warning> LogWarning;
inline constexpr Logger<LogLevel::Error> LogError;

}  // namespace lexmoor

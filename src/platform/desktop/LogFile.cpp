/*
 * Sends log lines through one spdlog logger to an optional console sink and a rotating file. Both
 * sinks are attached in the constructor, and Write only translates the level and passes the line
 * on.
 */
#include "platform/desktop/LogFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace lexmoor {
namespace {

constexpr size_t kMostBytes = 512 * 1024;
constexpr size_t kOlderFiles = 1;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    // Indexed by the value of LogLevel, so the order here must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

LogFile::LogFile(const std::string& path, std::optional<LogLevel> leastOnConsole)
    : logger_(std::make_unique<spdlog::logger>("lexmoor")) {
    if (leastOnConsole) {
        const auto& console = logger_->sinks().emplace_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
        // The reference points into the vector of sinks and must not be used after the push_back
        // below.
        console->set_level(ToSpdlog(*leastOnConsole));
    }
    try {
        logger_->sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMostBytes, kOlderFiles));
    } catch (const spdlog::spdlog_ex& failure) {
        logger_->warn("Playing without a log file: {}", failure.what());
    }
    // Applies to the sinks already attached, so it has to follow them.
    logger_->set_pattern("%Y-%m-%d %T.%e %l: %v");
    // Each level that ToSpdlog yields is at least info, so each line is flushed as it is logged.
    logger_->flush_on(spdlog::level::info);
    logger_->set_error_handler([](const std::string&) {});  // The store reports a full disk, once.
}

LogFile::~LogFile() = default;

void LogFile::Write(LogLevel level, std::string_view line) { logger_->log(ToSpdlog(level), line); }

}  // namespace lexmoor

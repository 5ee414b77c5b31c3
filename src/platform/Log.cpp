/*
 * Writes a log line while holding the lock that sinks take to register and leave, so a sink's
 * destructor waits until a line in progress on another thread is out.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace lexmoor {
namespace {

struct Sinks {
    // Recursive because writers run under it: one that logs or makes a sink locks it again on its
    // own thread.
    std::recursive_mutex mutex;
    std::vector<const LogSink::Writer*> writers;
};

Sinks& sinks() {
    static Sinks all;
    return all;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
    const std::lock_guard lock(sinks().mutex);
    if (sinks().writers.empty()) {
        std::fprintf(stderr, "%s\n", std::string(line).c_str());
    } else {
        (*sinks().writers.back())(level, line);
    }
}

LogSink::LogSink(Writer writer) : writer_(std::move(writer)) {
    const std::lock_guard lock(sinks().mutex);
    sinks().writers.push_back(&writer_);
}

LogSink::~LogSink() {
    const std::lock_guard lock(sinks().mutex);
    // Removed by address, so sinks may end in any order.
    std::erase(sinks().writers, &writer_);
}

}  // namespace lexmoor

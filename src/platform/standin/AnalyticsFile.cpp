/*
 * Turns each analytics call into a report that goes to the journal, if any, during the call, and
 * to the file through a job on `thread_`. The job checks the file's size before it appends.
 */
#include "platform/standin/AnalyticsFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "platform/standin/ServiceThread.h"
#include "platform/standin/TimeStamp.h"

namespace lexmoor {
namespace {

void AppendWithinLimit(const std::string& path, const std::string& line) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    // A missing file sets `failure` and is simply created below. A size of exactly `kMostBytes` is
    // still allowed: 262,100 bytes and a line of 44 fit, a line of 45 does not.
    if (!failure && size + line.size() > AnalyticsFile::kMostBytes) {
        std::filesystem::rename(path, path + ".old", failure);
        // The line is dropped here, since appending it would break the limit.
        if (failure) return;
    }
    std::ofstream(path, std::ios::app) << line;
}

}  // namespace

void AnalyticsFile::LogPrimary(const std::string& event, const std::map<std::string, std::string>& parameters) {
    Record({"primary", event, parameters});
}

void AnalyticsFile::CheckSecondary(std::function<void(std::optional<std::string>)> done) {
    thread_.Post([done = std::move(done)] { done(std::nullopt); });
}

void AnalyticsFile::LogSecondary(const std::string& event, const std::optional<Parameter>& parameter) {
    Journal::Details details;
    if (parameter) {
        details[parameter->name] = std::visit([](const auto& value) { return Format("{0}", value); }, parameter->value);
    }
    Record({"secondary", event, std::move(details)});
}

void AnalyticsFile::TrackAttribution(const std::string& token) {
    // Does not go through `Record`, because the two reports differ: the journal gets the token,
    // the file a fixed name.
    if (journal_) journal_->analytics.push_back({"attribution", token, {}});
    Append({"attribution", "Milestone", {}});
}

void AnalyticsFile::Record(const Journal::Analytics& report) {
    if (journal_) journal_->analytics.push_back(report);
    Append(report);
}

void AnalyticsFile::Append(const Journal::Analytics& report) {
    using Json = nlohmann::ordered_json;
    // The time and text are settled during the call, and the job owns its copies. With `replace`,
    // invalid UTF-8 becomes a replacement character instead of an exception.
    const Json entry{{"time", TimeStamp(clock_.Now())},
                     {"service", report.service},
                     {"name", report.name},
                     {"parameters", report.parameters}};
    // Off the main thread, so that a slow disk costs no frame.
    thread_.Post([path = path_, line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n"] {
        AppendWithinLimit(path, line);
    });
}

}  // namespace lexmoor

#pragma once

#include "platform/Analytics.h"
#include "platform/Journal.h"

namespace lexmoor {

class Clock;
class ServiceThread;

/// Appends every report to a file, as a line of JSON, and to the journal if there is one. Nothing leaves the machine,
/// and no key or token is written to the file.
class AnalyticsFile : public Analytics {
public:
    /// A file that would grow past this takes the place of the one at `path + ".old"`, and a new one is begun.
    static constexpr size_t kMostBytes = 256 * 1024;

    AnalyticsFile(std::string path, const Clock& clock, ServiceThread& thread, Journal* journal)
        : path_(std::move(path)), clock_(clock), thread_(thread), journal_(journal) {}

    void StartPrimary(const std::string& /*apiKey*/, const PrimaryOptions& /*options*/) override {}
    void LogPrimary(const std::string& event, const std::map<std::string, std::string>& parameters) override;
    void CheckSecondary(std::function<void(std::optional<std::string>)> done) override;
    void LogSecondary(const std::string& event, const std::optional<Parameter>& parameter) override;
    void TrackAttribution(const std::string& token) override;

private:
    void Record(const Journal::Analytics& report);
    void Append(const Journal::Analytics& report);

    std::string path_;
    const Clock& clock_;
    ServiceThread& thread_;
    Journal* journal_;
};

}  // namespace lexmoor

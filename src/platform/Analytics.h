#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace lexmoor {

/// The two analytics services and the one that attributes installs. Reports are made on the main thread, and their
/// failures are the services' own affair.
class Analytics {
public:
    enum class Verbosity { Verbose = 2, Debug, Info, Warning, Error };

    struct PrimaryOptions {
        bool crashReporting = true;
        bool logEnabled = true;
        bool messaging = true;
        Verbosity logLevel = Verbosity::Verbose;
    };

    struct Parameter {
        std::string name;
        std::variant<int, std::string> value;
    };

    virtual ~Analytics() = default;

    virtual void StartPrimary(const std::string& apiKey, const PrimaryOptions& options) = 0;
    virtual void LogPrimary(const std::string& event, const std::map<std::string, std::string>& parameters) = 0;

    /// `done` is called on any thread, with what is wrong or with nothing when the service is ready.
    virtual void CheckSecondary(std::function<void(std::optional<std::string> problem)> done) = 0;
    virtual void LogSecondary(const std::string& event, const std::optional<Parameter>& parameter) = 0;

    virtual void TrackAttribution(const std::string& token) = 0;
};

}  // namespace lexmoor

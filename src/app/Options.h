#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Geometry.h"
#include "platform/Settings.h"
#include "platform/desktop/Folders.h"

namespace lexmoor {

/// How a run is started.
struct Options {
    std::string dataFolder = DefaultDataFolder();
    std::string resourcesFolder = DefaultResourcesFolder();
    std::optional<Vec2> size;  ///< Of the screen, in pixels.
    Settings settings;
    std::map<std::string, int> prefs;  ///< Written before the game starts, and again after a first start's defaults.

    // The driver's alone.
    uint64_t seed = 1;
    std::optional<LocalTime> now;
    std::string systemLanguage = "en";
};

enum class Program { Game, Driver };

/// A bad option or setting.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// `arguments` follow the program's name; only the game reads the settings file. Nothing when they ask for the help or
/// the version, which is then printed. Throws `UsageError`.
std::optional<Options> ParseOptions(Program program, std::vector<std::string> arguments);

/// The body of both programs' main(). A failure is one line on standard error, and exit status 2 for a bad option or
/// setting and 1 for anything else.
int RunProgram(Program program, int argc, char** argv, const std::function<void(const Options&)>& run);

}  // namespace lexmoor

#pragma once

#include <optional>
#include <string>

namespace lexmoor {

/// $XDG_DATA_HOME/lexmoor.
std::string DefaultDataFolder();
/// $XDG_CONFIG_HOME/lexmoor/settings.json.
std::string SettingsFile();
/// Where an install, or else the build, puts the packaged resources, found from where this program is.
std::string DefaultResourcesFolder();
/// The folder that holds this program.
std::string ProgramFolder();

/// Nothing when it is missing or cannot be read whole.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace lexmoor

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Settings.h"

namespace lexmoor {

std::vector<std::string> SettingNames();

/// Throws `UsageError` for an unknown name or a value that the setting cannot have.
void ApplySetting(Settings& settings, std::string_view name, const std::string& value);

/// The file is one JSON object of names and values, and may be missing. Throws `UsageError`.
void ApplySettingsFile(Settings& settings, const std::string& path);

}  // namespace lexmoor

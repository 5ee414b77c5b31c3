#pragma once

#include <optional>
#include <string_view>

#include "data/ConfigClass.h"

namespace lexmoor {

/// Nothing when the text is no JSON object, has a member of the wrong type, or lacks `Update`. Any other missing
/// member is 0 or empty.
std::optional<ConfigClass> ParseConfig(std::string_view json);

/// How often an app version such as "1.5" is to show the update dialog; nothing when no entry names it.
std::optional<int> RemindTimesOf(const UpdateBean& update, std::string_view appVersion);

/// Two letters, as a country is named.
bool IsCountryCode(std::string_view code);
/// The country of a geolocation service's answer; nothing when it names none in two letters.
std::optional<std::string> ParseCountryCode(std::string_view json);

}  // namespace lexmoor

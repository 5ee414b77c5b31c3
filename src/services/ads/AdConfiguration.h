#pragma once

#include <string>

namespace lexmoor {

struct Settings;

/// The JSON that tells the SDK which units to try for each kind of ad, best first.
std::string LocalAdConfiguration(const Settings& settings);
std::string AppOpenAdUnit(const Settings& settings);

}  // namespace lexmoor

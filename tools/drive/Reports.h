/*
 * Declares the JSON forms of a look, a driver's events and the stored preferences.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "platform/Preferences.h"

namespace lexmoor {

using Json = nlohmann::json;

Json Report(const Look& look);
Json Report(const Driver::Events& events);
Json Report(const Preferences::Values& values);

}  // namespace lexmoor

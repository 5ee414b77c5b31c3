#pragma once

#include <optional>
#include <stop_token>
#include <string_view>

#include "data/WordMeanings.h"

namespace lexmoor {

/// Nothing when the document is malformed, or a stop is asked for. Of a repeated word the first entry wins.
std::optional<WordMeanings> ParseMeanings(std::string_view json, std::stop_token stop = {});

}  // namespace lexmoor

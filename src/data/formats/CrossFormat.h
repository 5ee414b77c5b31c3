#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/WordLevel.h"

namespace lexmoor {

/// The levels of a Cross document, with the orders that it gives them. Nothing when it is malformed.
std::optional<std::vector<Varnel>> ParseCrossDocument(std::string_view json);

}  // namespace lexmoor

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexmoor {

using TextEntries = std::vector<std::pair<std::string, std::string>>;

/// The keys and UTF-8 texts of a flat JSON object, in document order: a language's texts, or the list of languages.
/// Nothing when it is anything else.
std::optional<TextEntries> ParseTexts(std::string_view json);

}  // namespace lexmoor

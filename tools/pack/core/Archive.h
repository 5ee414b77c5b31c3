#pragma once

#include <string>
#include <string_view>

#include "toolkit/Files.h"

namespace lexmoor::pack {

/// Replaces `file` with a ZIP archive whose one entry is `text`, under the traditional password encryption (none for
/// an empty password). Throws std::runtime_error when it cannot.
void WriteArchive(const toolkit::Path& file, std::string_view text, const std::string& password);

/// The text of the archive's first entry. Throws std::runtime_error when it cannot be read.
std::string ReadArchive(const toolkit::Path& file, const std::string& password);

}  // namespace lexmoor::pack

#pragma once

#include <string>

#include "platform/Resources.h"

namespace lexmoor {

/// The first entry of a ZIP file. An empty password is none. An archive without entries holds no bytes, which is no
/// error.
ArchiveContent ReadFirstEntry(const std::string& file, const std::string& password);

}  // namespace lexmoor

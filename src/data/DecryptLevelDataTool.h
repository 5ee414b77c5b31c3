#pragma once

#include <string>
#include <string_view>

namespace lexmoor {

/// Opens the packaged archives that hold all word content. Safe on any thread.
class DecryptLevelDataTool {
public:
    /// The UTF-8 text of the archive's first entry. A failure is logged, and gives the empty text.
    static std::string UnzipFile(std::string_view filePathName);
};

}  // namespace lexmoor

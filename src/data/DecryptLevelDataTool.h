#pragma once

#include <string>
#include <string_view>

namespace lexmoor {

class Resources;

/// Opens the packaged archives that hold all word content.
class DecryptLevelDataTool {
public:
    /// The UTF-8 text of the archive's first entry. A failure is logged, and gives the empty text.
    static std::string UnzipFile(std::string_view filePathName);
    /// The same for another thread, whose job may outlast the engine.
    static std::string UnzipFile(const Resources& resources, std::string_view filePathName);
};

}  // namespace lexmoor

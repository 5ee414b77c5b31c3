#pragma once

#include <string>

namespace lexmoor {

struct ShellResult {
    int status;
    std::string output;  ///< Standard output only.
};

/// Runs a command line to its end, with the programs of this build first on the PATH.
ShellResult RunShell(const std::string& command);

}  // namespace lexmoor

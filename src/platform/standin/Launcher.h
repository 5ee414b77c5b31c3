#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace lexmoor {

/// Starts the desktop's own programs, which then live on their own.
class Launcher {
public:
    /// `arguments[0]` is looked for on the PATH. No shell is involved and nothing waits. Only the program's name is
    /// ever logged.
    void Start(std::vector<std::string> arguments);
    /// Collects the programs that have ended, and logs those that failed.
    void Reap();
    bool IsIdle() const { return running_.empty(); }

private:
    std::map<pid_t, std::string> running_;
};

}  // namespace lexmoor

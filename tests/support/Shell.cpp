/*
 * Runs a command through popen, reading its output to the end before asking for its status.
 */
#include "support/Shell.h"

#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>

#include "platform/desktop/Folders.h"

namespace lexmoor {

ShellResult RunShell(const std::string& command) {
    FILE* pipe = popen(("PATH='" + ProgramFolder() + "':$PATH; " + command).c_str(), "re");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    // A command that a signal ended has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace lexmoor

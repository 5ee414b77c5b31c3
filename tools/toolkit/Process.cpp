/*
 * Starts other programs and waits for them, reporting failure by exception, which RunTool turns
 * into an exit code at the top of a tool.
 */
#include "toolkit/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace lexmoor::toolkit {

void Spawn(const std::vector<std::string>& arguments) {
    const std::string& program = arguments.at(0);
    std::vector<char*> argv;
    // posix_spawnp wants pointers to non-const characters but does not change them. They point
    // into `arguments`, which outlives the call, and a null pointer must end the list.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ)) {
        throw std::system_error(error, std::generic_category(), "cannot start " + program);
    }
    int status = 0;
    // A signal can interrupt the wait while the child is still running, so EINTR means wait again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "lost " + program);
    }
    // The exit status has a meaning only after a normal exit; a child killed by a signal goes on
    // to the throw.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;

    std::string message = "failed:";
    for (const std::string& argument : arguments) message += " " + argument;
    throw std::runtime_error(message);
}

int RunTool(int argc, char** argv, const std::function<void(const std::vector<std::string>&)>& tool) {
    try {
        tool({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace lexmoor::toolkit

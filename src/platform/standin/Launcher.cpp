#include "platform/standin/Launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "platform/Log.h"

namespace lexmoor {
namespace {

/// Answers 0 or an error number. The program gets a session of its own and none of our files, because a browser
/// outlives the game and must not hold on to the lock of the data folder.
int SpawnDetached(pid_t& child, char* const argv[]) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, standard, "/dev/null", O_RDWR, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    const int error = posix_spawnp(&child, argv[0], &files, &attributes, argv, environ);

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error;
}

}  // namespace

void Launcher::Start(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (const int error = SpawnDetached(child, argv.data())) {
        return LogError("Could not start {0}: {1}", arguments[0], std::generic_category().message(error));
    }
    running_[child] = arguments[0];
}

void Launcher::Reap() {
    std::erase_if(running_, [](const auto& program) {
        int status = 0;
        if (waitpid(program.first, &status, WNOHANG) == 0) return false;
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            LogError("{0} failed with status {1}", program.second, WEXITSTATUS(status));
        }
        return true;
    });
}

}  // namespace lexmoor

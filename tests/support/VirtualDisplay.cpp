/*
 * Runs an Xvfb server as a child process and points SDL at it through the environment.
 */
#include "support/VirtualDisplay.h"

#include <signal.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/Format.h"

namespace lexmoor {

// The shell prints its process id and then becomes Xvfb by exec, so the id stays valid; Xvfb adds
// its display number on the same pipe.
VirtualDisplay::VirtualDisplay(Vec2 size)
    : server_(popen(
          Format("echo $$; exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 {0}x{1}x24", size.x, size.y).c_str(),
          "re")) {
    int number = 0;
    if (!server_ || std::fscanf(server_.get(), "%d %d", &process_, &number) != 2)
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", Format(":{0}", number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
}

// The signal must precede the member's pclose, which waits for the server to exit.
VirtualDisplay::~VirtualDisplay() { kill(process_, SIGTERM); }

}  // namespace lexmoor

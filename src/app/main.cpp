/*
 * Hands the command line to RunProgram, whose callback plays StartGame in a window.
 */
#include "app/MainLoop.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) {
    using namespace lexmoor;
    return RunProgram(Program::Game, argc, argv, [](const Options& options) { PlayInWindow(options, StartGame); });
}

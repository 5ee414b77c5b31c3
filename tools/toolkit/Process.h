#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lexmoor::toolkit {

/// Runs `arguments[0]`, found on the PATH, without a shell, and waits for it. Throws unless it exits with 0.
void Spawn(const std::vector<std::string>& arguments);

/// The body of a tool's main(): calls `tool` with the arguments after the program's name, and turns an exception into
/// a message and a failing exit code.
int RunTool(int argc, char** argv, const std::function<void(const std::vector<std::string>&)>& tool);

}  // namespace lexmoor::toolkit

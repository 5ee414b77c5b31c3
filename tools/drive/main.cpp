/*
 * Runs one driver until the input ends and answers each line of standard input with one line of
 * output. Log lines other than Info go to standard error, so they never mix with the answers.
 */
#include <iostream>

#include "drive/Driver.h"
#include "drive/Protocol.h"

namespace lexmoor {
namespace {

void ShowTrouble(LogLevel level, std::string_view line) {
    if (level != LogLevel::Info) std::cerr << line << '\n';
}

void Serve(const Options& options) {
    Driver driver(options, ShowTrouble);
    // Stops once the output fails, too. Each answer is flushed, because the other side may wait
    // for it before it sends its next request.
    for (std::string request; std::cout && std::getline(std::cin, request);)
        std::cout << Answer(driver, request) << std::endl;
}

}  // namespace
}  // namespace lexmoor

int main(int argc, char** argv) { return lexmoor::RunProgram(lexmoor::Program::Driver, argc, argv, lexmoor::Serve); }

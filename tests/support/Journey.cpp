/*
 * Ends a journey by holding its logged errors against the expected ones, failing for each that is
 * missing or surplus.
 */
#include "support/Journey.h"

namespace lexmoor {

Journey::~Journey() {
    // Quitting comes first so that errors logged on the way out count too.
    Quit();
    std::vector<std::string> unexpected = LoggedErrors();
    for (const std::string& part : expectedErrors_) {
        const auto contains = [&](const std::string& line) { return line.find(part) != line.npos; };
        EXPECT_TRUE(std::ranges::any_of(LoggedErrors(), contains)) << "No error was logged with: " << part;
        std::erase_if(unexpected, contains);
    }
    for (const std::string& line : unexpected) ADD_FAILURE() << "An error was logged: " << line;
}

}  // namespace lexmoor

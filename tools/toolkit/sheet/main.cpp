/*
 * Turns a command line into a contact sheet: the first argument names the output, and the rest are
 * options and pictures in any order. Errors, the usage text among them, travel as exceptions to
 * RunTool.
 */
#include <cstdlib>
#include <stdexcept>

#include "toolkit/Process.h"
#include "toolkit/sheet/ContactSheet.h"

namespace lexmoor::toolkit {
namespace {

constexpr const char* kUsage = "usage: lexmoor-sheet OUT.png [--columns N] [--height PIXELS] IMAGES...";

// A missing value counts as 0, and atoi gives 0 for text that does not begin with a number, so
// both end in the usage message.
int PositiveNumberAt(const std::vector<std::string>& arguments, std::size_t index) {
    const int number = index < arguments.size() ? std::atoi(arguments[index].c_str()) : 0;
    if (number <= 0) throw std::runtime_error(kUsage);
    return number;
}

void MakeSheet(const std::vector<std::string>& arguments) {
    SheetLayout layout;
    std::vector<Path> files;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--columns") {
            // The increment also steps over the value, so the loop does not take it for a picture.
            layout.columns = PositiveNumberAt(arguments, ++i);
        } else if (arguments[i] == "--height") {
            layout.cellHeight = PositiveNumberAt(arguments, ++i);
        } else {
            files.emplace_back(arguments[i]);
        }
    }
    // Pictures are collected from index 1 on, so passing this check also proves that arguments[0]
    // exists, and it meets DrawContactSheet's need for at least one file.
    if (files.empty()) throw std::runtime_error(kUsage);
    SavePng(DrawContactSheet(files, layout), arguments[0]);
}

}  // namespace
}  // namespace lexmoor::toolkit

int main(int argc, char** argv) { return lexmoor::toolkit::RunTool(argc, argv, lexmoor::toolkit::MakeSheet); }

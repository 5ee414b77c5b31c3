#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "pack/Plan.h"
#include "toolkit/Process.h"
#include "toolkit/Stamp.h"

namespace lexmoor::pack {
namespace {

constexpr std::size_t kFixedArguments = 4;

void Pack(const std::vector<std::string>& arguments) {
    if (arguments.size() < kFixedArguments) {
        throw std::invalid_argument("usage: lexmoor-pack PROJECT SOURCES RESOURCES PASSWORD [LANGUAGE...]");
    }
    const toolkit::Path project = arguments[0];
    const Folders folders{project / "content", arguments[1]};
    const std::string edition =
        toolkit::HashFolder(project / "tools/pack") + toolkit::ReadFile(project / "scripts/sources.lock");

    std::vector<std::string> codes(arguments.begin() + kFixedArguments, arguments.end());
    if (codes.empty()) {
        for (const Language& language : Languages()) codes.emplace_back(language.code);
    }
    std::vector<Job> jobs;
    for (const std::string& code : codes) {
        std::ranges::move(PlanJobs(folders, LanguageOf(code)), std::back_inserter(jobs));
    }
    if (RunJobs(jobs, {arguments[2], arguments[3], edition}) > 0) {
        fmt::print("Theme words that the dictionaries lack are listed in {}/.reports\n", arguments[2]);
    }
}

}  // namespace
}  // namespace lexmoor::pack

int main(int argc, char** argv) { return lexmoor::toolkit::RunTool(argc, argv, lexmoor::pack::Pack); }

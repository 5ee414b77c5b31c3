/*
 * Command-line entry of the packer. It reads the folders and language codes from the arguments,
 * gathers the jobs of each language into one list, and runs them together with an edition string
 * built from the packer's inputs. When RunJobs returns more than zero, it prints the variety
 * reports.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "pack/Plan.h"
#include "toolkit/Files.h"
#include "toolkit/Process.h"
#include "toolkit/Stamp.h"

namespace lexmoor::pack {
namespace {

// PROJECT, SOURCES, RESOURCES and PASSWORD; whatever follows is a language code.
constexpr std::size_t kFixedArguments = 4;

/// The packer's own code, the list of its data packages, and the game's rules that it follows.
std::string EditionOf(const toolkit::Path& project) {
    // A hash of the folder followed by the full text of the listed files, so an edit to any of
    // them gives another edition.
    std::string edition = toolkit::HashFolder(project / "tools/pack");
    for (const char* file : {"scripts/sources.lock", "src/data/MaxLevel.h", "src/board/layout/Alphabets.cpp",
                             "src/board/layout/PanelSize.cpp", "src/board/layout/StraightPlacer.cpp"})
        edition += toolkit::ReadFile(project / file);
    return edition;
}

/// One line a language from its variety report: themes, distinct words, most uses of a theme and of a word.
void PrintVariety(const toolkit::Path& resources, const std::vector<std::string>& codes) {
    for (const std::string& code : codes) {
        const toolkit::Path report = resources / ".reports" / (code + "_variety.txt");
        // A language without a report is skipped, not treated as an error.
        if (!std::filesystem::exists(report)) continue;
        std::string line = toolkit::ReadFile(report);
        // Joins the report's lines with semicolons to keep each language on one line of output.
        std::ranges::replace(line, '\n', ';');
        fmt::print("{}: {}\n", code, line);
    }
}

void Pack(const std::vector<std::string>& arguments) {
    if (arguments.size() < kFixedArguments) {
        throw std::invalid_argument("usage: lexmoor-pack PROJECT SOURCES RESOURCES PASSWORD [LANGUAGE...]");
    }
    const toolkit::Path project = arguments[0];
    const Folders folders{project / "content", arguments[1]};

    std::vector<std::string> codes(arguments.begin() + kFixedArguments, arguments.end());
    // With no codes given, every language is packed.
    if (codes.empty()) {
        for (const Language& language : Languages()) codes.emplace_back(language.Code());
    }
    std::vector<Job> jobs;
    for (const std::string& code : codes) {
        const std::optional<LanguageType> type = LanguageWithCode(code);
        // An unknown code throws while the list is still being built, before any job has run.
        if (!type) throw std::invalid_argument("no language has the code " + code);
        std::ranges::move(PlanJobs(folders, LanguageOf(*type)), std::back_inserter(jobs));
    }
    if (RunJobs(jobs, {arguments[2], arguments[3], EditionOf(project)}) > 0) {
        PrintVariety(arguments[2], codes);
        fmt::print(
            "Theme words that the dictionaries lack, and how varied each language's levels are, are listed in "
            "{}/.reports\n",
            arguments[2]);
    }
}

}  // namespace
}  // namespace lexmoor::pack

int main(int argc, char** argv) { return lexmoor::toolkit::RunTool(argc, argv, lexmoor::pack::Pack); }

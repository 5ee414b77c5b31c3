/*
 * Turns a project's SVG drawings into sprite files, redoing only those whose stamp is out of date.
 * The jobs are listed first and then run in parallel, each on files of its own. When all are done,
 * files that no job accounts for are removed, such as those of a deleted drawing.
 */
#include <stdexcept>

#include "sprites/SpriteFiles.h"
#include "toolkit/Parallel.h"
#include "toolkit/Process.h"
#include "toolkit/Stamp.h"

namespace lexmoor::sprites {
namespace {

using toolkit::Path;

// One drawing's work. It has its own stamp, so editing one drawing leaves the others current.
struct Job {
    Path drawing;
    Path stem;
    toolkit::Stamp stamp;
};

std::vector<Job> ListJobs(const Path& project, const Path& resources) {
    const Path drawings = project / "content/art/sprites";
    // Goes into every stamp, so a change to the tool redoes all sprites.
    const std::string toolVersion = toolkit::HashFolder(project / "tools/sprites");
    std::vector<Job> jobs;
    for (const Path& drawing : toolkit::ListFiles(drawings, ".svg")) {
        // The path below the folder without its ending: "ui/coin.svg" gives "ui/coin", so equal
        // names in different folders do not clash.
        const std::string name = drawing.lexically_relative(drawings).replace_extension();
        jobs.push_back({drawing, resources / "Sprites" / name,
                        toolkit::Stamp(resources, "sprites/" + name).Add(toolVersion).AddFile(drawing)});
    }
    // A missing folder also lists as empty. Going on would make RemoveOtherFiles delete every
    // sprite.
    if (jobs.empty()) throw std::runtime_error("there are no drawings in " + drawings.string());
    return jobs;
}

void Rasterise(const Job& job) {
    if (job.stamp.IsCurrent(SpriteFiles(job.stem))) return;
    try {
        WriteSprite(job.drawing, job.stem);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(job.drawing.string() + ": " + error.what());
    }
    // Saved only after the files are written, so a failed drawing is tried again.
    job.stamp.Save();
}

void BuildSprites(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) throw std::runtime_error("usage: lexmoor-sprites PROJECT_FOLDER RESOURCES_FOLDER");
    const Path resources = arguments[1];
    const std::vector<Job> jobs = ListJobs(arguments[0], resources);
    toolkit::ParallelFor(jobs.size(), [&](std::size_t index) { Rasterise(jobs[index]); });

    std::vector<Path> products;
    // Includes the jobs that were skipped, or their files would be removed.
    for (const Job& job : jobs) {
        const std::vector<Path> files = SpriteFiles(job.stem);
        products.insert(products.end(), files.begin(), files.end());
    }
    toolkit::RemoveOtherFiles(resources / "Sprites", products);
}

}  // namespace
}  // namespace lexmoor::sprites

int main(int argc, char** argv) { return lexmoor::toolkit::RunTool(argc, argv, lexmoor::sprites::BuildSprites); }

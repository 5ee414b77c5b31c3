/*
 * Paints every recipe of a project into JPEG files: a full picture, a smaller copy and, where the
 * recipe has a row centre, the same pair for a crop. Each recipe becomes one Job, and the jobs run
 * in parallel. A job skips painting when its stamp is current, but still reports its files,
 * because whatever no job reports is removed at the end.
 */
#include <stdexcept>

#include "scenery/Jpeg.h"
#include "scenery/Painter.h"
#include "toolkit/Parallel.h"
#include "toolkit/Process.h"
#include "toolkit/Stamp.h"

namespace lexmoor::scenery {
namespace {

using toolkit::Path;

constexpr const char* kUsage = "usage: lexmoor-scenery PROJECT_FOLDER RESOURCES_FOLDER";
constexpr int kPixelWidth = 1200;
// In picture units, not pixels: a centre of 1000 crops from 697.5 to 1302.5.
constexpr double kRowHeight = 605;
/// Each picture also comes this many times smaller on each side, named NAME@0.5, for windows that show no more.
constexpr int kCopyShrink = 2;
constexpr const char* kCopyEnding = "@0.5.jpg";

/// One recipe and the files that are made from it.
class Job {
public:
    Job(const Path& recipeFile, const Path& resources)
        : name_(recipeFile.stem().string()),
          resources_(resources),
          text_(toolkit::ReadFile(recipeFile)),
          recipe_(ParseRecipe(text_)) {}

    // Must name exactly the files that UpdateProducts writes, as both the stamp check and the
    // final clean-up go by this list.
    std::vector<Path> Products() const {
        if (recipe_.rowCentre) return {PictureFile(), CopyFile(), RowFile(), RowCopyFile()};
        return {PictureFile(), CopyFile()};
    }

    void UpdateProducts(const std::string& toolHash) const {
        toolkit::Stamp stamp(resources_, "scenery/" + name_);
        if (stamp.Add(toolHash).Add(text_).IsCurrent(Products())) return;

        const Canvas picture = PaintPicture(recipe_, kPixelWidth);
        // Comes before the first write, so a picture that is refused by an exception replaces no
        // file.
        CheckLegibility(picture, recipe_.tone);
        toolkit::WriteFile(PictureFile(), EncodeJpeg(picture));
        toolkit::WriteFile(CopyFile(), EncodeJpeg(picture, 0, kHeight, kCopyShrink));
        if (const auto centre = recipe_.rowCentre) {
            const double top = *centre - kRowHeight / 2, bottom = *centre + kRowHeight / 2;
            toolkit::WriteFile(RowFile(), EncodeJpeg(picture, top, bottom));
            toolkit::WriteFile(RowCopyFile(), EncodeJpeg(picture, top, bottom, kCopyShrink));
        }
        // Saved last, so that a run that throws halfway does not record its files as finished.
        stamp.Save();
    }

private:
    Path PictureFile() const { return resources_ / "Backgrounds" / (name_ + ".jpg"); }
    Path RowFile() const { return resources_ / "Backgrounds/Rows" / (name_ + ".jpg"); }
    Path CopyFile() const { return resources_ / "Backgrounds" / (name_ + kCopyEnding); }
    Path RowCopyFile() const { return resources_ / "Backgrounds/Rows" / (name_ + kCopyEnding); }

    std::string name_;
    Path resources_;
    // Must stay declared before recipe_, which is parsed from it during construction.
    std::string text_;
    Recipe recipe_;
};

void MakeBackgrounds(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) throw std::runtime_error(kUsage);
    const Path project = arguments[0], resources = arguments[1];
    const Path folder = project / "content/art/backgrounds";
    const std::vector<Path> recipes = toolkit::ListFiles(folder, ".scene");
    // Without this stop, an empty list would reach the clean-up with no file to keep.
    if (recipes.empty()) throw std::runtime_error("no recipes in " + folder.string());
    const std::string toolHash = toolkit::HashFolder(project / "tools/scenery");

    // Sized beforehand so that each parallel job writes only to its own slot and needs no lock.
    std::vector<std::vector<Path>> products(recipes.size());
    toolkit::ParallelFor(recipes.size(), [&](size_t i) {
        try {
            const Job job(recipes[i], resources);
            job.UpdateProducts(toolHash);
            products[i] = job.Products();
        } catch (const std::runtime_error& error) {
            // Adds the recipe's path, since the parser's message names only the line.
            throw std::runtime_error(recipes[i].string() + ": " + error.what());
        }
    });

    std::vector<Path> wanted;
    for (const auto& files : products) wanted.insert(wanted.end(), files.begin(), files.end());
    toolkit::RemoveOtherFiles(resources / "Backgrounds", wanted);
}

}  // namespace
}  // namespace lexmoor::scenery

int main(int argc, char** argv) { return lexmoor::toolkit::RunTool(argc, argv, lexmoor::scenery::MakeBackgrounds); }

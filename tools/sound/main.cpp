/*
 * Builds a project's sound clips. Every recipe is read before anything is written, so a faulty
 * line leaves the old clips alone. Unless the stamp is current, the clips are then synthesised in
 * parallel and files that belong to no recipe are removed. The stamp is saved last, so a run that
 * fails is not taken for finished.
 */
#include <stdexcept>

#include "sound/Master.h"
#include "sound/RecipeReader.h"
#include "sound/Wav.h"
#include "toolkit/Parallel.h"
#include "toolkit/Process.h"
#include "toolkit/Stamp.h"

namespace lexmoor::sound {
namespace {

using toolkit::Path;

std::vector<Recipe> LoadRecipes(const Path& folder) {
    std::vector<Path> paths = toolkit::ListFiles(folder / "clips", ".txt");
    // Instruments go first, since a clip can play only those read before it.
    paths.insert(paths.begin(), folder / "instruments.txt");
    std::vector<RecipeFile> files;
    for (const Path& path : paths) files.push_back({path, toolkit::ReadFile(path)});
    return ReadRecipes(files);
}

void WriteClip(const Recipe& recipe, const Path& file) {
    const Audio audio = Synthesise(recipe);
    // Checked before writing, so an unfit clip never replaces the file of an earlier run.
    if (const auto fault = FindFault(audio)) throw std::runtime_error("clip " + recipe.name + ": " + *fault);
    toolkit::WriteFile(file, EncodeWav(audio));
}

void BuildClips(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) throw std::runtime_error("usage: lexmoor-sound PROJECT_FOLDER RESOURCES_FOLDER");
    const Path project = arguments[0];
    const Path resources = arguments[1];

    const std::vector<Recipe> recipes = LoadRecipes(project / "content/sound");
    std::vector<Path> clips;
    for (const Recipe& recipe : recipes) clips.push_back(resources / "AudioClip" / (recipe.name + ".wav"));

    toolkit::Stamp stamp(resources, "sound");
    // The tool's own source counts too: a change to the synthesis rebuilds the clips.
    stamp.AddFolder(project / "tools/sound").AddFolder(project / "content/sound");
    if (stamp.IsCurrent(clips)) return;

    toolkit::ParallelFor(recipes.size(), [&](std::size_t index) { WriteClip(recipes[index], clips[index]); });
    toolkit::RemoveOtherFiles(resources / "AudioClip", clips);
    stamp.Save();
}

}  // namespace
}  // namespace lexmoor::sound

int main(int argc, char** argv) { return lexmoor::toolkit::RunTool(argc, argv, lexmoor::sound::BuildClips); }

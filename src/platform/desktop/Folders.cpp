/*
 * Works out where the program's data, settings and resources lie, and reads whole files. User
 * folders come from the environment, resources from the location of the running program.
 */
#include "platform/desktop/Folders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/desktop/Owned.h"

namespace lexmoor {
namespace {

namespace fs = std::filesystem;

fs::path UserFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    // A relative or empty value is ignored, as if the variable were unset.
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "lexmoor";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / "lexmoor";
}

}  // namespace

std::string DefaultDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

std::string SettingsFile() { return UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json"; }

std::string DefaultResourcesFolder() {
    // Where an install puts them, or else where the build made them.
    const fs::path program = ProgramFolder();
    // Normalising resolves the ".." parts by text alone, so it works even if the folder does not
    // exist.
    const fs::path installed = (program / LEXMOOR_INSTALLED_RESOURCES_FROM_PROGRAM).lexically_normal();
    if (fs::is_directory(installed)) return installed;
    return (program / LEXMOOR_RESOURCES_FROM_PROGRAM).lexically_normal();
}

// Linux keeps this link to the running executable, so the answer does not depend on the working
// directory.
std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const Owned<FILE, fclose> file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    // fread returns 0 at the end and on an error alike; this tells them apart, so a partly read
    // file is not returned.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

}  // namespace lexmoor

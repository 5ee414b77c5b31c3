/*
 * Reads, writes, lists and prunes files for the tools. A write goes to a temporary file beside its
 * target and is then renamed over it, so a reader finds the old content or the new, not a part.
 */
#include "toolkit/Files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace lexmoor::toolkit {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    // On POSIX systems a folder can open like a file, so it is ruled out separately.
    if (!in || fs::is_directory(file)) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    const Path temporary = TemporaryBeside(file);
    std::ofstream out(temporary, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the check below.
    out.close();
    if (!out) {
        fs::remove(temporary);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(temporary, file);
}

Path TemporaryBeside(const Path& file) {
    // The process id keeps tools that run at once apart, and the atomic count keeps threads apart.
    static std::atomic<unsigned> count;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    return file.string() + "." + std::to_string(getpid()) + "-" + std::to_string(count++) + ".tmp";
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Folders are walked in no set order; sorting makes every run see the same one.
    std::ranges::sort(files);
    return files;
}

void RemoveOtherFiles(const Path& folder, const std::vector<Path>& wanted) {
    std::set<Path> keep;
    // Both sides are normalised, so "a/./b" matches "a/b" and is kept.
    for (const Path& file : wanted) keep.insert(file.lexically_normal());
    for (const Path& file : ListFiles(folder)) {
        if (!keep.contains(file.lexically_normal())) fs::remove(file);
    }
}

}  // namespace lexmoor::toolkit

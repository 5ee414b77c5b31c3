/*
 * Owns a folder of its own under the system's temporary one.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/desktop/Folders.h"

namespace lexmoor {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "lexmoor-test-XXXXXX") {
    // mkdtemp replaces the X's inside path_ itself, so the path is final only after this.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempFolder::Read(std::string_view name) const { return ReadWholeFile(*this / name).value_or(""); }

}  // namespace lexmoor

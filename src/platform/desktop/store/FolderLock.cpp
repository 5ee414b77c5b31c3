#include "platform/desktop/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace lexmoor {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code leftToTheStore;
    std::filesystem::create_directories(folder, leftToTheStore);
    // The folder itself is locked, not a file in it, so that this works on a full or read-only disk.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("the game is already running on the data folder " + folder +
                                 "; close it, or choose another folder with --data-dir");
    }
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace lexmoor

#pragma once

#include <string>

namespace lexmoor {

/// Makes the data folder and keeps other games out of it for as long as this lives, or until the process is killed.
class FolderLock {
public:
    /// Throws std::runtime_error when another game has the folder. One that cannot be made is left for the store to
    /// report.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace lexmoor

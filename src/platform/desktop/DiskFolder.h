/*
 * Implements DataFolder with ordinary files on disk.
 */
#pragma once

#include "platform/DataFolder.h"

namespace lexmoor {

class DiskFolder : public DataFolder {
public:
    // Only remembers the path; the folder need not exist, as Write creates it when needed.
    explicit DiskFolder(std::string folder) : folder_(std::move(folder)) {}

    std::string PathOf(std::string_view name) const override;
    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view bytes) override;
    void Remove(std::string_view name) override;

private:
    std::string folder_;
};

}  // namespace lexmoor

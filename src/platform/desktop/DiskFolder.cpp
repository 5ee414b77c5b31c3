/*
 * Keeps named data as files below one folder. Write goes through a draft beside the target, so a
 * reader finds either the old content or the new, not a part of it.
 */
#include "platform/desktop/DiskFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Owned.h"

namespace lexmoor {
namespace {

bool WriteToDisk(const std::string& path, std::string_view bytes) {
    const Owned<FILE, fclose> file(std::fopen(path.c_str(), "wbe"));
    // Writing nothing makes fwrite return 0, which would look like a failure, so empty data skips
    // it. The fsync has to succeed before the rename, or a crash could leave the final name on
    // incomplete data.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::string DiskFolder::PathOf(std::string_view name) const { return folder_ + "/" + std::string(name); }

bool DiskFolder::Exists(std::string_view name) const { return access(PathOf(name).c_str(), F_OK) == 0; }

std::optional<std::string> DiskFolder::Read(std::string_view name) const { return ReadWholeFile(PathOf(name)); }

bool DiskFolder::Write(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name), draft = path + ".new";
    std::error_code shownByTheWrite;
    // A name may contain slashes, so its subfolders are made as well.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), shownByTheWrite);
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    LogError("Cannot write {0}: {1}", path, std::strerror(errno));
    std::remove(draft.c_str());
    return false;
}

void DiskFolder::Remove(std::string_view name) { std::remove(PathOf(name).c_str()); }

}  // namespace lexmoor

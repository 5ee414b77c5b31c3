/*
 * Maps a resource path to a file under one folder and hands the reading to the text, archive and
 * picture readers. Texts and archives are read again at each call. Pictures go through a map
 * shared by all calls.
 */
#include "platform/desktop/resources/ResourceFolder.h"

#include <algorithm>
#include <filesystem>

#include "platform/desktop/Folders.h"
#include "platform/desktop/resources/Archive.h"
#include "platform/desktop/resources/PictureFiles.h"

namespace lexmoor {

std::optional<std::string> ResourceFolder::ReadText(std::string_view path) const {
    return ReadWholeFile(StemOf(path) + ".json");
}

std::vector<std::string> ResourceFolder::ListTexts(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code missingFolder;
    // Given an error code, a missing folder yields an empty list instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(StemOf(folder), missingFolder)) {
        if (file.path().extension() == ".json") names.push_back(file.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

ArchiveContent ResourceFolder::ReadArchive(std::string_view path, std::string_view password) const {
    return ReadFirstEntry(StemOf(path) + ".zip", std::string(password));
}

PictureRef ResourceFolder::LoadPicture(std::string_view path) {
    if (const auto known = pictures_.find(path); known != pictures_.end()) return known->second;
    PictureRef picture = OpenSprite(StemOf(path));
    if (!picture) picture = OpenBackground(StemOf(path));
    // A null result is kept too, so a path without a picture is not looked up on disk again.
    return pictures_.emplace(path, picture).first->second;
}

}  // namespace lexmoor

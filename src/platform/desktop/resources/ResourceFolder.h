#pragma once

#include <map>

#include "platform/Resources.h"

namespace lexmoor {

/// The packaged resources as files: a text is its path plus ".json", an archive ".zip", a picture ".png" or ".jpg".
class ResourceFolder : public Resources {
public:
    explicit ResourceFolder(std::string folder) : folder_(std::move(folder)) {}

    std::optional<std::string> ReadText(std::string_view path) const override;
    std::vector<std::string> ListTexts(std::string_view folder) const override;
    ArchiveContent ReadArchive(std::string_view path, std::string_view password) const override;
    PictureRef LoadPicture(std::string_view path) override;

private:
    std::string StemOf(std::string_view path) const { return folder_ + "/" + std::string(path); }

    std::string folder_;
    std::map<std::string, PictureRef, std::less<>> pictures_;
};

}  // namespace lexmoor

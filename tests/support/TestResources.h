#pragma once

#include <map>

#include "platform/desktop/resources/ResourceFolder.h"

namespace lexmoor {

/// The packaged resources, any of which a test can replace or take away.
class TestResources : public ResourceFolder {
public:
    TestResources();

    void SetText(const std::string& path, std::string text) { contents_[path] = std::move(text); }
    /// The archive opens with any password.
    void SetArchive(const std::string& path, std::string entry) { SetText(path, std::move(entry)); }
    /// A plain white picture.
    void SetPicture(const std::string& path, Vec2 size, Insets border = {});
    /// From now on there is no resource of any kind at the path.
    void Remove(const std::string& path);

    std::optional<std::string> ReadText(std::string_view path) const override;
    std::vector<std::string> ListTexts(std::string_view folder) const override;
    ArchiveContent ReadArchive(std::string_view path, std::string_view password) const override;
    PictureRef LoadPicture(std::string_view path) override;

private:
    std::map<std::string, std::optional<std::string>, std::less<>> contents_;
    std::map<std::string, PictureRef, std::less<>> pictures_;
};

/// A white picture of that size.
PictureRef PlainPicture(Vec2 size, Insets border = {});

}  // namespace lexmoor

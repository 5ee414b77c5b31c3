/*
 * Lays a test's own texts, archives and pictures over the packaged resources. A read looks for a
 * replacement first and falls back to the packaged folder only when the path has no entry. An
 * entry without a value marks a removed path, which is therefore not the same as a missing entry.
 */
#include "support/TestResources.h"

#include <set>

#include "platform/desktop/Folders.h"

namespace lexmoor {
namespace {

struct Plain : Picture {
    Plain(Vec2 size, Insets border) : size(size), border(border) {}

    Vec2 Size() const override { return size; }
    Insets Border() const override { return border; }
    Bitmap Rasterize(float) const override { return {1, 1, {0xffffffff}}; }

    Vec2 size;
    Insets border;
};

}  // namespace

PictureRef PlainPicture(Vec2 size, Insets border) { return std::make_shared<Plain>(size, border); }

TestResources::TestResources() : ResourceFolder(DefaultResourcesFolder()) {}

void TestResources::SetPicture(const std::string& path, Vec2 size, Insets border) {
    pictures_[path] = PlainPicture(size, border);
}

void TestResources::Remove(const std::string& path) {
    // Erasing the entries would bring the packaged resource back; empty ones hide it from texts,
    // archives and pictures alike.
    contents_[path] = std::nullopt;
    pictures_[path] = nullptr;
}

std::optional<std::string> TestResources::ReadText(std::string_view path) const {
    const auto replaced = contents_.find(path);
    return replaced == contents_.end() ? ResourceFolder::ReadText(path) : replaced->second;
}

std::vector<std::string> TestResources::ListTexts(std::string_view folder) const {
    const std::vector<std::string> packaged = ResourceFolder::ListTexts(folder);
    std::set<std::string> names(packaged.begin(), packaged.end());
    const std::string prefix = std::string(folder) + "/";
    for (const auto& [path, content] : contents_) {
        if (path.starts_with(prefix)) names.insert(path.substr(prefix.size()));
    }
    // Asking ReadText drops the removed names. With a and b packaged in the folder, b removed and
    // c set, the result is a and c, sorted by the set.
    std::erase_if(names, [&](const std::string& name) { return !ReadText(prefix + name); });
    return {names.begin(), names.end()};
}

ArchiveContent TestResources::ReadArchive(std::string_view path, std::string_view password) const {
    const auto replaced = contents_.find(path);
    if (replaced == contents_.end()) return ResourceFolder::ReadArchive(path, password);
    return {replaced->second, replaced->second ? "" : "No such file"};
}

PictureRef TestResources::LoadPicture(std::string_view path) {
    const auto replaced = pictures_.find(path);
    return replaced == pictures_.end() ? ResourceFolder::LoadPicture(path) : replaced->second;
}

}  // namespace lexmoor

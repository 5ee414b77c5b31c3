#pragma once

#include <string>
#include <string_view>

namespace lexmoor {

/// An empty folder that is removed, with all in it, when this ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

    /// Makes the folders on the way.
    void Write(std::string_view name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string Read(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace lexmoor

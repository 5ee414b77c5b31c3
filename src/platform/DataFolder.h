#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexmoor {

/// The files in the game's private folder, by name.
class DataFolder {
public:
    virtual ~DataFolder() = default;

    virtual std::string PathOf(std::string_view name) const = 0;
    virtual bool Exists(std::string_view name) const = 0;
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// Replaces the file whole or not at all. False, and logged, when it cannot.
    virtual bool Write(std::string_view name, std::string_view bytes) = 0;
    virtual void Remove(std::string_view name) = 0;
};

}  // namespace lexmoor

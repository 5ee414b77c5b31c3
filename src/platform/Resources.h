#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Picture.h"

namespace lexmoor {

/// The bytes of an archive's first entry, or why they cannot be had.
struct ArchiveContent {
    std::optional<std::string> bytes;
    std::string error;
};

/// The packaged, read-only resources, by paths without a file ending: "Data/lm_config", "Sprites/coin".
class Resources {
public:
    virtual ~Resources() = default;

    virtual std::optional<std::string> ReadText(std::string_view path) const = 0;
    /// The names of the texts in a folder, in alphabetical order.
    virtual std::vector<std::string> ListTexts(std::string_view folder) const = 0;
    /// Safe on any thread. An entry that is cut short or fails its checksum is an error.
    virtual ArchiveContent ReadArchive(std::string_view path, std::string_view password) const = 0;
    /// Null when there is none. Cheap: no pixel is read before the picture is drawn, and the same path gives the same
    /// picture.
    virtual PictureRef LoadPicture(std::string_view path) = 0;
};

}  // namespace lexmoor

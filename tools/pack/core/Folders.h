#pragma once

#include "pack/core/Language.h"
#include "toolkit/Files.h"

namespace lexmoor::pack {

/// Where the packer's inputs are.
struct Folders {
    /// What we write.
    toolkit::Path content;
    /// The unpacked data packages.
    toolkit::Path sources;

    toolkit::Path Of(const Language& language, std::string_view file) const {
        return content / "languages" / language.Code() / file;
    }
};

}  // namespace lexmoor::pack

#pragma once

#include "pack/core/Words.h"
#include "toolkit/Files.h"

namespace lexmoor::pack {

struct Verse {
    /// The book's OSIS name, such as "Ps" or "1John".
    std::string book;
    int chapter, number;
    Word text;
};

/// Every verse of the compressed SWORD text module in `folder`, in order.
std::vector<Verse> ReadScripture(const toolkit::Path& folder);

/// A verse's words without their OSIS markup, notes and headings, single-spaced.
std::string PlainVerse(std::string_view osis);

}  // namespace lexmoor::pack

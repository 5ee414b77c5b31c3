#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "toolkit/Files.h"

namespace lexmoor::toolkit {

/// Remembers what a product was made from, by content and never by time or path, so a copy of the resources folder is
/// still up to date in another checkout.
///
///     Stamp stamp(resources, "sprites/coin");
///     stamp.AddFolder(toolSources).AddFile(svg);
///     if (stamp.IsCurrent({png})) return;
///     SvgToPng(svg, png);
///     stamp.Save();
class Stamp {
public:
    /// The stamp is kept in `resources`/.stamps/`name`; the name may have folders.
    Stamp(const Path& resources, const Path& name);

    /// Counts these bytes among the inputs. Order and boundaries matter: "ab", "c" differs from "a", "bc".
    Stamp& Add(std::string_view bytes);
    Stamp& AddFile(const Path& file);
    /// Counts every file under the folder, with its name relative to the folder.
    Stamp& AddFolder(const Path& folder);

    /// Whether the same inputs were saved last time and all of `products` still exist.
    bool IsCurrent(const std::vector<Path>& products = {}) const;
    /// Call it once the products are written.
    void Save() const;

private:
    Path file_;
    std::uint64_t hash_;
};

/// A short digest of a folder's names and contents, to Add() to many stamps without reading the folder for each.
std::string HashFolder(const Path& folder);

}  // namespace lexmoor::toolkit

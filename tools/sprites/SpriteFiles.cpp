/*
 * Names and writes the files made from one drawing. The list and the writer must stay in step,
 * since the build keeps only listed files and removes the rest.
 */
#include "sprites/SpriteFiles.h"

#include <fmt/core.h>

#include "sprites/SpriteShape.h"
#include "toolkit/Svg.h"

namespace lexmoor::sprites {
namespace {

toolkit::Path WithEnding(const toolkit::Path& stem, const std::string& ending) { return stem.string() + ending; }

toolkit::Path CopyFile(const toolkit::Path& stem, double density) {
    return WithEnding(stem, fmt::format("@{}.png", density));
}

}  // namespace

std::vector<toolkit::Path> SpriteFiles(const toolkit::Path& stem) {
    std::vector<toolkit::Path> files{WithEnding(stem, ".png"), WithEnding(stem, ".sprite")};
    for (const double density : kCopyDensities) files.push_back(CopyFile(stem, density));
    return files;
}

void WriteSprite(const toolkit::Path& drawing, const toolkit::Path& stem) {
    // Read first, so a drawing with a faulty shape is refused before any file is written.
    const SpriteShape shape = ReadShape(toolkit::ReadFile(drawing));
    toolkit::SvgToPng(drawing, WithEnding(stem, ".png"), kSharpDensity);
    for (const double density : kCopyDensities) toolkit::SvgToPng(drawing, CopyFile(stem, density), density);
    toolkit::WriteFile(WithEnding(stem, ".sprite"), SidecarText(shape, kCopyDensities));
}

}  // namespace lexmoor::sprites

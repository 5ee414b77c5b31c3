/*
 * Lets rsvg-convert write a temporary file and renames it over the target only on success, so a
 * failed conversion leaves the old PNG alone.
 */
#include "toolkit/Svg.h"

#include "toolkit/Process.h"

namespace lexmoor::toolkit {

void SvgToPng(const Path& svg, const Path& png, double pixelsPerUnit) {
    const Path temporary = TemporaryBeside(png);
    try {
        // After `--`, a file name that begins with a dash is not taken for an option.
        Spawn({"rsvg-convert", "--zoom", std::to_string(pixelsPerUnit), "--output", temporary, "--", svg});
    } catch (...) {
        std::filesystem::remove(temporary);
        throw;
    }
    std::filesystem::rename(temporary, png);
}

}  // namespace lexmoor::toolkit

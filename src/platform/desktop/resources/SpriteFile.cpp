/*
 * Serves a drawing that is stored as PNG rasters of different densities. Opening one only parses
 * its description, so a missing or broken PNG shows up when pixels are first asked for. Each
 * request for pixels picks a file by density, decodes it through cairo and shrinks the result to
 * the size wanted. No pixels are kept between requests.
 */
#include <algorithm>
#include <sstream>

#include "platform/Log.h"
#include "platform/Pixels.h"
#include "platform/Text.h"
#include "platform/desktop/CairoTypes.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/resources/PictureFiles.h"

namespace lexmoor {
namespace {

Bitmap ReadPng(const std::string& file) {
    // Cairo reports a failed read through the status of the surface it returns, not through a null
    // pointer.
    const CairoSurface png(cairo_image_surface_create_from_png(file.c_str()));
    if (const cairo_status_t status = cairo_surface_status(png.get())) {
        LogError("Cannot read {0}: {1}", file, cairo_status_to_string(status));
        return ClearBitmap({});
    }
    const int width = cairo_image_surface_get_width(png.get()), height = cairo_image_surface_get_height(png.get());
    if (cairo_image_surface_get_format(png.get()) == CAIRO_FORMAT_ARGB32) {
        // Already as a bitmap holds them: copied row by row, without clearing them first.
        Bitmap bitmap{width, height, {}};
        bitmap.pixels.reserve(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            // The stride counts bytes and may exceed four times the width, so the offset is added
            // before the cast to pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png.get()) +
                                                                y * cairo_image_surface_get_stride(png.get()));
            bitmap.pixels.insert(bitmap.pixels.end(), row, row + width);
        }
        return bitmap;
    }
    // An opaque PNG arrives as RGB24, whose top byte is no alpha. Painting lets cairo convert it.
    Bitmap bitmap = ClearBitmap({width, height});
    const CairoContext cairo(cairo_create(SurfaceOf(bitmap).get()));
    cairo_set_source_surface(cairo.get(), png.get(), 0, 0);
    cairo_paint(cairo.get());
    return bitmap;
}

/// A smaller raster of the same drawing.
struct Copy {
    float pixelsPerUnit;
    std::string file;
};

class SpriteFile : public Picture {
public:
    SpriteFile(std::string file, std::vector<Copy> copies, Vec2 size, Insets border)
        : file_(std::move(file)), copies_(std::move(copies)), size_(size), border_(border) {}

    Vec2 Size() const override { return size_; }
    Insets Border() const override { return border_; }

    Bitmap Rasterize(float pixelsPerUnit) const override {
        return Shrink(ReadPng(FileFor(pixelsPerUnit)), std::lround(size_.x * pixelsPerUnit),
                      std::lround(size_.y * pixelsPerUnit));
    }

private:
    /// The smallest copy that is at least as dense as asked, or else the sharp one.
    const std::string& FileFor(float pixelsPerUnit) const {
        // The first match is the smallest only because the list is sorted. With copies of 0.25 and
        // 0.5, a request for 0.4 takes 0.5, and one for 0.6 falls through to the whole picture.
        const auto enough = std::ranges::find_if(
            copies_, [&](const Copy& copy) { return IsDenseEnough(copy.pixelsPerUnit, pixelsPerUnit); });
        return enough == copies_.end() ? file_ : enough->file;
    }

    std::string file_;
    std::vector<Copy> copies_;  ///< The least dense first.
    Vec2 size_;
    Insets border_;
};

/// The copies that the words after the size and borders name, or nothing when a word is not a density.
std::optional<std::vector<Copy>> ReadCopies(const std::string& stem, std::istringstream& words) {
    std::vector<Copy> copies;
    for (std::string word; words >> word;) {
        const std::optional<float> density = ParseFloat(word);
        if (!density || *density <= 0) return std::nullopt;
        // The file name takes the word as it was written, so a density given as 0.50 looks for a
        // name with @0.50, not @0.5.
        copies.push_back({*density, Format("{0}@{1}.png", stem, word)});
    }
    std::ranges::sort(copies, {}, &Copy::pixelsPerUnit);
    return copies;
}

}  // namespace

PictureRef OpenSprite(const std::string& stem) {
    const std::optional<std::string> description = ReadWholeFile(stem + ".sprite");
    // Silent, unlike the malformed case below, so that a caller can try another kind of picture.
    if (!description) return nullptr;
    std::istringstream words(*description);
    Vec2 size;
    Insets border;
    words >> size.x >> size.y >> border.left >> border.top >> border.right >> border.bottom;
    // Ending right after the sixth number does not fail the stream, so a sprite without copies is
    // accepted.
    if (words && size.x > 0 && size.y > 0) {
        if (std::optional<std::vector<Copy>> copies = ReadCopies(stem, words)) {
            return std::make_shared<SpriteFile>(stem + ".png", std::move(*copies), size, border);
        }
    }
    LogError("{0}.sprite does not hold a size, four borders and the densities of its copies", stem);
    return nullptr;
}

}  // namespace lexmoor

#include <cstdio>

#include "platform/Log.h"
#include "platform/Pixels.h"
#include "platform/desktop/CairoTypes.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/resources/PictureFiles.h"

namespace lexmoor {
namespace {

Bitmap ReadPng(const std::string& file) {
    const CairoSurface png(cairo_image_surface_create_from_png(file.c_str()));
    if (const cairo_status_t status = cairo_surface_status(png.get())) {
        LogError("Cannot read {0}: {1}", file, cairo_status_to_string(status));
        return ClearBitmap({});
    }
    Bitmap bitmap = ClearBitmap({cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get())});
    const CairoContext cairo(cairo_create(SurfaceOf(bitmap).get()));
    cairo_set_source_surface(cairo.get(), png.get(), 0, 0);
    cairo_paint(cairo.get());
    return bitmap;
}

class SpriteFile : public Picture {
public:
    SpriteFile(std::string file, Vec2 size, Insets border) : file_(std::move(file)), size_(size), border_(border) {}

    Vec2 Size() const override { return size_; }
    Insets Border() const override { return border_; }

    Bitmap Rasterize(float pixelsPerUnit) const override {
        return Shrink(ReadPng(file_), std::lround(size_.x * pixelsPerUnit), std::lround(size_.y * pixelsPerUnit));
    }

private:
    std::string file_;
    Vec2 size_;
    Insets border_;
};

}  // namespace

PictureRef OpenSprite(const std::string& stem) {
    const std::optional<std::string> description = ReadWholeFile(stem + ".sprite");
    if (!description) return nullptr;
    Vec2 size;
    Insets border;
    const int count = std::sscanf(description->c_str(), "%f %f %f %f %f %f", &size.x, &size.y, &border.left,
                                  &border.top, &border.right, &border.bottom);
    if (count == 6 && size.x > 0 && size.y > 0) return std::make_shared<SpriteFile>(stem + ".png", size, border);
    LogError("{0}.sprite does not hold a size and four borders", stem);
    return nullptr;
}

}  // namespace lexmoor

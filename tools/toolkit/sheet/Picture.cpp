/*
 * Moves pictures between files and cairo surfaces held by owning pointers. PNG goes through cairo
 * itself, while JPEG is decoded straight into the rows of a new surface. Surfaces are created
 * through Own, which turns cairo's error status into an exception.
 */
#include "toolkit/sheet/Picture.h"

#include <cstdio>
#include <stdexcept>

// After <cstdio>, whose declarations it uses without including them.
#include <jpeglib.h>

namespace lexmoor::toolkit {
namespace {

constexpr std::string_view kJpegSignature = "\xff\xd8";

// Cairo reports a failed creation by a surface in an error state, not by null. Taking ownership
// before the check means the throw releases that surface too.
Picture Own(cairo_surface_t* surface, const std::string& what) {
    Picture picture(surface, cairo_surface_destroy);
    if (const cairo_status_t status = cairo_surface_status(surface)) {
        throw std::runtime_error(what + ": " + cairo_status_to_string(status));
    }
    return picture;
}

// On a damaged file the library's own handler prints the reason and ends the program, which suits a build tool.
Picture DecodeJpeg(const std::string& bytes) {
    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The handler has to be in place before jpeg_create_decompress, which can already report an
    // error.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    // This byte order matches CAIRO_FORMAT_RGB24 on a little-endian machine, so rows need no
    // conversion. It must be set after the header is read, which chooses a default, and before
    // decompression starts.
    jpeg.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&jpeg);

    Picture picture = NewPicture(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    unsigned char* row = cairo_image_surface_get_data(picture.get());
    // Rows are a stride apart, which may be more than the width times four. jpeg_read_scanlines
    // advances output_scanline, and that ends the loop.
    for (; jpeg.output_scanline < jpeg.output_height; row += cairo_image_surface_get_stride(picture.get())) {
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_destroy_decompress(&jpeg);
    // Cairo must be told when pixels are changed without its drawing calls.
    cairo_surface_mark_dirty(picture.get());
    return picture;
}

}  // namespace

Picture NewPicture(int width, int height) {
    return Own(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), "cannot make the picture");
}

Picture LoadPicture(const Path& file) {
    const std::string bytes = ReadFile(file);
    if (bytes.starts_with(kJpegSignature)) return DecodeJpeg(bytes);
    return Own(cairo_image_surface_create_from_png(file.c_str()), "cannot read " + file.string());
}

// The rename replaces the target only once the whole PNG has been written.
void SavePng(const Picture& picture, const Path& file) {
    const Path temporary = TemporaryBeside(file);
    if (cairo_surface_write_to_png(picture.get(), temporary.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace lexmoor::toolkit

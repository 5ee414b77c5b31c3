/*
 * Gives Cairo's surfaces and contexts owners that free them, and lets Cairo draw straight into a
 * Bitmap.
 */
#pragma once

#include <cairo.h>

#include "platform/Picture.h"
#include "platform/desktop/Owned.h"

namespace lexmoor {

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Owned<cairo_t, cairo_destroy>;

/// A surface over the bitmap's own pixels.
inline CairoSurface SurfaceOf(Bitmap& bitmap, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    // Cairo neither copies nor frees these pixels, so the bitmap must outlive the surface and must
    // not reallocate them meanwhile.
    return CairoSurface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                            format, bitmap.width, bitmap.height,
                                                            bitmap.width * sizeof(uint32_t)));
}

}  // namespace lexmoor

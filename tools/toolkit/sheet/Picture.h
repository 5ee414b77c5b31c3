#pragma once

#include <cairo.h>

#include <memory>

#include "toolkit/Files.h"

namespace lexmoor::toolkit {

using Picture = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// An opaque black picture.
Picture NewPicture(int width, int height);

/// Reads a PNG or a JPEG file, whichever its bytes say it is.
Picture LoadPicture(const Path& file);

void SavePng(const Picture& picture, const Path& file);

}  // namespace lexmoor::toolkit

#pragma once

#include <pango/pango.h>

#include "platform/TextShaper.h"
#include "platform/desktop/Owned.h"

namespace lexmoor {

/// Shapes and wraps the request, a pixel to a canvas unit. No run of the result crosses the edge of a span.
Owned<PangoLayout, g_object_unref> MakePangoLayout(PangoContext* context, const TextRequest& request);

/// Where the character at a logical index begins in the UTF-8 form of the text. The index is kept within the text.
int ByteOffset(TextView text, int index);

inline float FromPango(int length) { return static_cast<float>(length) / PANGO_SCALE; }

}  // namespace lexmoor

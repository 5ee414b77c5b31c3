#pragma once

#include <pango/pango.h>

#include "platform/TextShaper.h"
#include "platform/desktop/Owned.h"

namespace lexmoor {

/// Shapes and wraps the request, a pixel to a canvas unit. No run of the result crosses the edge of a span.
Owned<PangoLayout, g_object_unref> MakePangoLayout(PangoContext* context, const TextRequest& request);

/// Whether the text opens on a combining mark with no letter to sit on (a Devanagari vowel sign alone in a cell). The
/// shaper would draw a dotted circle under it, so the layout sets it on a no-break space, which no one sees.
bool OpensOnMark(TextView text);

/// Where the character at a logical index begins in the UTF-8 form of the shaped text; index 0 and below are its start,
/// so a span from the first character takes in the mark's base. The index is kept within the text.
int ByteOffset(TextView text, int index);

inline float FromPango(int length) { return static_cast<float>(length) / PANGO_SCALE; }

}  // namespace lexmoor

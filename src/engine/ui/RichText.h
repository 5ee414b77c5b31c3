#pragma once

#include <vector>

#include "platform/TextShaper.h"

namespace lexmoor {

struct RichText {
    Text plain;
    std::vector<TextSpan> spans;
};

/// Reads `<b>`, `<i>`, `<size=40>` and `<color=#rrggbb>` (also with alpha, in quotes, or by name) in any casing. What
/// is not such a tag stays as text, and a tag that is never closed runs to the end.
RichText ParseRichText(TextView markup);

}  // namespace lexmoor

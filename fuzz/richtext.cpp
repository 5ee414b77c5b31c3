// Label texts with tags, as translators and the game write them.

#include "engine/ui/RichText.h"

#include "Fuzzer.h"

LEXMOOR_FUZZER(richtext) {
    using namespace lexmoor;
    const Text markup = ToText(std::string_view(reinterpret_cast<const char*>(data), size));
    const RichText parsed = ParseRichText(markup);
    for (const TextSpan& span : parsed.spans) {
        const bool inside =
            0 <= span.begin && span.begin <= span.end && span.end <= static_cast<int>(parsed.plain.size());
        LEXMOOR_FUZZ_CHECK(inside);
    }
    return 0;
}

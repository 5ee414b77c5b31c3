/*
 * Keeps the lines of a text it owns as a set of views.
 */
#include "data/formats/WordList.h"

#include "data/formats/LevelFormats.h"

namespace lexmoor {

WordList::WordList(std::string text) : text_(std::move(text)) {
    // Splits the member, since the views must point into storage that lives as long as the set.
    const std::vector<std::string_view> lines = SplitLines(text_);
    words_.reserve(lines.size());
    words_.insert(lines.begin(), lines.end());
}

}  // namespace lexmoor

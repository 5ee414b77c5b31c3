/*
 * Keeps whole words and stems in two upper-case sets, and looks a word up first whole and then by
 * each of its beginnings.
 */
#include "pack/words/WordFilter.h"

#include <algorithm>

#include "pack/core/SourceFile.h"

namespace lexmoor::pack {

WordFilter::WordFilter(const SourceFile& file) {
    file.Finish();
    for (const auto& line : file.Lines()) Add(line.text);
}

void WordFilter::Add(std::string_view entries) {
    for (const std::string_view entry : Fields(entries)) {
        // The flag counts as 0 or 1 in the length, so "cat*" is stored as the stem "CAT".
        const bool stem = entry.ends_with('*');
        (stem ? stems_ : words_).insert(ToUpper(ToText(entry.substr(0, entry.size() - stem))));
    }
}

bool WordFilter::Holds(const Word& word) const {
    if (words_.contains(word)) return true;
    // With the stem CAT, CATTLE is shortened to CATTL, CATT and CAT, which matches. The word must
    // already be in upper case.
    for (Word stem = word; !stem.empty(); stem.pop_back()) {
        if (stems_.contains(stem)) return true;
    }
    return false;
}

bool WordFilter::HoldsAnyOf(WordView sentence) const {
    return std::ranges::any_of(WordsOf(sentence), [this](const Word& word) { return Holds(ToUpper(word)); });
}

}  // namespace lexmoor::pack

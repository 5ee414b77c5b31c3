#pragma once

#include <vector>

#include "platform/Text.h"

namespace lexmoor {

/// Which line of a word list each word goes on.
struct WordListPlan {
    struct Entry {
        Text word;
        int line;

        bool operator==(const Entry&) const = default;
    };

    /// In the order the chips are made.
    std::vector<Entry> entries;
    float scale = 1;

    /// A long list is dealt over three balanced lines, and is given longest word first.
    static bool IsLong(const std::vector<Text>& words);
    /// A short list fills one line after another.
    static WordListPlan For(const std::vector<Text>& words);
};

}  // namespace lexmoor

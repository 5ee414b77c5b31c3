#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/Text.h"

namespace lexmoor {

/// The lines of a UTF-8 text as a set.
class WordList {
public:
    explicit WordList(std::string text);
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;

    bool Contains(TextView word) const { return words_.contains(ToUtf8(word)); }

private:
    std::string text_;
    std::unordered_set<std::string_view> words_;  ///< They point into the text.
};

}  // namespace lexmoor

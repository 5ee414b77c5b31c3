#pragma once

#include <unordered_map>

#include "pack/core/Words.h"

namespace lexmoor::pack {

/// The words of the levels made so far, which keeps later levels from repeating them.
class LevelHistory {
public:
    void Add(const Words& level);
    /// How many levels have the word.
    int Uses(const Word& word) const;
    /// Whether a level of `size` words that holds `words` would share more than half the words of the larger with an
    /// earlier level.
    bool Repeats(const Words& words, std::size_t size) const;

private:
    std::unordered_map<Word, std::vector<int>> levelsWith_;
    std::vector<std::size_t> sizes_;
};

}  // namespace lexmoor::pack

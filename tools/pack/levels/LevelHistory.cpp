/*
 * Indexes levels by their words, so that a planned level is compared only with earlier levels that
 * share a word with it.
 */
#include "pack/levels/LevelHistory.h"

#include <algorithm>

namespace lexmoor::pack {

void LevelHistory::Add(const Words& level) {
    // The level's number is the count before it is added, so sizes_ must grow afterwards.
    for (const Word& word : level) levelsWith_[word].push_back(static_cast<int>(sizes_.size()));
    sizes_.push_back(level.size());
}

int LevelHistory::Uses(const Word& word) const {
    const auto levels = levelsWith_.find(word);
    return levels == levelsWith_.end() ? 0 : static_cast<int>(levels->second.size());
}

bool LevelHistory::Repeats(const Words& words, std::size_t size) const {
    std::vector<unsigned char> shared(sizes_.size());
    for (const Word& word : words) {
        const auto levels = levelsWith_.find(word);
        if (levels == levelsWith_.end()) continue;
        for (const int level : levels->second) {
            // For sizes 4 and 5 the limit is 5 / 2 = 2, so the third shared word makes a repeat.
            if (++shared[level] > std::max(size, sizes_[level]) / 2) return true;
        }
    }
    return false;
}

}  // namespace lexmoor::pack

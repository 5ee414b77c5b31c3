#include "pack/levels/LevelHistory.h"

#include <algorithm>
#include <cmath>

namespace lexmoor::pack {
namespace {

/// The game places words one by one and never backs up, so on a fuller board the last ones often find no place.
constexpr std::size_t kFullestBoardPercent = 72;

std::size_t CountBoardCells(const Words& words) {
    constexpr std::size_t kSmallestSide = 5;
    constexpr std::size_t kLargestSide = 10;
    const std::size_t letters = CountLetters(words);
    std::size_t side = std::max<std::size_t>(kSmallestSide, std::lround(std::sqrt(letters)));
    for (const Word& word : words) side = std::max(side, word.size());
    if (side * side < letters + words.size()) ++side;
    const auto longWords = std::ranges::count_if(words, [&](const Word& word) { return 2 * word.size() > side; });
    const std::size_t rows = side + (2 * longWords > std::ssize(words));
    return std::min(side, kLargestSide) * std::min(rows, kLargestSide);
}

}  // namespace

void LevelHistory::Add(const Words& level) {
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
            if (++shared[level] > std::max(size, sizes_[level]) / 2) return true;
        }
    }
    return false;
}

bool CanShareGrid(const Words& others, const Word& word) {
    return std::ranges::none_of(others, [&](const Word& other) { return Nested(other, word); });
}

bool LeavesRoomOnBoard(const Words& words) {
    return 100 * CountLetters(words) <= kFullestBoardPercent * CountBoardCells(words);
}

std::size_t CountLetters(const Words& words) {
    std::size_t letters = 0;
    for (const Word& word : words) letters += word.size();
    return letters;
}

}  // namespace lexmoor::pack

/*
 * Shares the words of a list out over lines. `For` counts letters alone: 50 or more are dealt over
 * three lines and may be scaled down, fewer fill one line after another at full size.
 */
#include "panels/WordListPlan.h"

#include <algorithm>
#include <array>

namespace lexmoor {
namespace {

constexpr size_t kLongListLetters = 50;
constexpr int kWordsPerLine = 5;
/// Letters and the gaps between words stay below this on a line of a short list.
constexpr size_t kLineLength = 26;

WordListPlan DealOverThreeLines(const std::vector<Text>& words) {
    constexpr std::array kMiddleFirst{1, 0, 2};
    WordListPlan plan;
    std::array<size_t, kMiddleFirst.size()> lengths{};
    for (const Text& word : words) {
        // Of equal lines the first in the list wins, so the first word goes to the middle line, 1.
        const int shortest = std::ranges::min(kMiddleFirst, {}, [&](int line) { return lengths[line]; });
        lengths[shortest] += word.size() + 1;
        plan.entries.push_back({word, shortest});
    }
    // Full size lasts up to a length of 25; a longest line of 35 gives 1.5 - 35 / 50 = 0.8.
    plan.scale = std::min(1.f, 1.5f - static_cast<float>(std::ranges::max(lengths)) / kLongListLetters);
    return plan;
}

WordListPlan FillLineByLine(const std::vector<Text>& words) {
    WordListPlan plan;
    int line = 0;
    int wordsOnLine = 0;
    size_t length = 0;
    for (const Text& word : words) {
        // Five-letter words go four to a line: their length is then 24, and 24 + 5 is too much.
        if (wordsOnLine == kWordsPerLine || length + word.size() >= kLineLength) {
            ++line;
            wordsOnLine = 0;
            length = 0;
        }
        ++wordsOnLine;
        length += word.size() + 1;
        plan.entries.push_back({word, line});
    }
    return plan;
}

}  // namespace

bool WordListPlan::IsLong(const std::vector<Text>& words) {
    size_t letters = 0;
    for (const Text& word : words) letters += word.size();
    return letters >= kLongListLetters;
}

WordListPlan WordListPlan::For(const std::vector<Text>& words) {
    return IsLong(words) ? DealOverThreeLines(words) : FillLineByLine(words);
}

}  // namespace lexmoor

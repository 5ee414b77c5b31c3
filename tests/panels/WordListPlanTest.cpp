/*
 * Checks how words are dealt onto lines, and when the text shrinks, from word lengths alone.
 */
#include <gtest/gtest.h>

#include "panels/WordListPlan.h"

namespace lexmoor {
namespace {

TEST(WordListPlan, PutsWordsOnLinesByTheirLengths) {
    struct Case {
        const char* name;
        std::vector<int> lengths;
        std::vector<int> lines;
        float scale;
    };
    const Case cases[] = {
        {"a full line breaks", {10, 9, 9, 8}, {0, 0, 1, 1}, 1},
        {"25 with the gap still fits", {12, 12, 12, 13}, {0, 0, 1, 2}, 1},
        {"five words to a line", {3, 3, 3, 3, 3, 3}, {0, 0, 0, 0, 0, 1}, 1},
        {"50 letters are dealt out, middle first", {10, 10, 10, 10, 10}, {1, 0, 2, 1, 0}, 1},
        {"the shortest line takes the next", {14, 10, 9, 9, 8}, {1, 0, 2, 2, 0}, 1},
        {"long lines shrink", {14, 14, 14, 14}, {1, 0, 2, 1}, 0.9f},
    };
    for (const auto& [name, lengths, lines, scale] : cases) {
        SCOPED_TRACE(name);
        std::vector<Text> words;
        for (const int length : lengths) words.emplace_back(length, u'A');
        const WordListPlan plan = WordListPlan::For(words);

        std::vector<int> planned;
        for (const auto& entry : plan.entries) planned.push_back(entry.line);
        EXPECT_EQ(planned, lines);
        EXPECT_FLOAT_EQ(plan.scale, scale);
    }
}

}  // namespace
}  // namespace lexmoor

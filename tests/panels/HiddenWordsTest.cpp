/*
 * Checks how many words a level hides, which pair the tutorial picks, and how hidden words are
 * written to text and read back.
 */
#include <gtest/gtest.h>

#include <set>

#include "panels/hide/HiddenWords.h"

namespace lexmoor {
namespace {

TEST(HiddenWords, LaterLevelsHideMoreButNeverMostOfTheList) {
    struct Case {
        int order, words;
        std::set<size_t> counts;
    };
    const Case cases[] = {{5, 9, {0}},        {7, 9, {1, 2}},     {10, 9, {2, 3}},
                          {49, 9, {2, 3, 4}}, {50, 9, {3, 4, 5}}, {100, 5, {3}},
                          {10, 2, {1}},       {100, 1, {0}},      {100, 14, {3, 4, 5, 6, 7, 8}}};
    Random random;
    for (const auto& [order, wordCount, counts] : cases) {
        std::vector<Text> words;
        for (int i = 0; i < wordCount; ++i) words.push_back(ToText(i));
        std::set<size_t> seen;
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<Text> hidden = ChooseHiddenWords(order, words, random);
            EXPECT_EQ(std::set(hidden.begin(), hidden.end()).size(), hidden.size());
            seen.insert(hidden.size());
        }
        // Equal sets mean that no draw left the range and that each listed count turned up, which
        // is why there are so many draws.
        EXPECT_EQ(seen, counts) << "level " << order << " with " << wordCount << " words";
    }
}

TEST(HiddenWords, TheTutorialTakesTheFirstPairWithMostLettersInCommon) {
    // Distinct letters count: PEAR and APPLE share P, E and A, while OTTO and TOOT share only O
    // and T. APPLE and LEAD also share three, but come later.
    const HideGuidePair pair = HideGuidePair::Among({u"OTTO", u"TOOT", u"PEAR", u"APPLE", u"LEAD"});
    EXPECT_TRUE(pair.GuideWord == u"PEAR" && pair.HideWord == u"APPLE");
}

TEST(HiddenWords, ADamagedEntryIsDroppedAndTheOthersAreRead) {
    const std::vector<HiddenWord> words{{u"SAND", {false, true, false, true}}, {u"SEA", {false, false, false}}};
    EXPECT_EQ(ToUtf8(WriteHiddenWords(words)), "SAND:0101;SEA:000");
    // A lone colon is refused too, although its empty word and empty flags agree in length.
    for (const TextView damage : {u"", u"CRAB", u"CRAB:11", u"CRAB:11111", u"CRAB:1x11", u":", u"A:1:1"}) {
        EXPECT_TRUE(ReadHiddenWords(u"SAND:0101;" + Text(damage) + u";SEA:000") == words) << ToUtf8(damage);
    }
}

}  // namespace
}  // namespace lexmoor

/*
 * Feeds made-up players to the rule that picks the home screen's entrances, with no game running,
 * and compares the open slots and the locked ones. Both sets are written as strings of bit
 * numbers, so a row of the table reads as the list of entrances it expects.
 */
#include <gtest/gtest.h>

#include "screens/home/Entrances.h"

namespace lexmoor {
namespace {

// Lists the set bits in rising order: bits 0 and 2 give "02", and no bits give an empty string.
// The result is unambiguous only while the bit numbers have a single digit.
template <size_t N>
std::string Digits(const std::bitset<N>& bits) {
    std::string digits;
    for (size_t bit = 0; bit < N; ++bit) {
        if (bits[bit]) digits += std::to_string(bit);
    }
    return digits;
}

TEST(Entrances, FollowLanguageThemeProgressAndGroups) {
    using enum LanguageType;
    const struct {
        const char* who;
        // Fields that a row does not name keep the defaults of HomePlayer. Several rows sit on
        // either side of a threshold: with indiaNewMode 3, level 16 gives slots 2 and 7, while
        // level 15 gives slot 3 alone.
        HomePlayer player;
        const char* slots;
        const char* locks;
    } cases[] = {
        {"a new player", {}, "2459", "02"},
        {"Daily opens", {.level = 15}, "259", "02"},
        {"Connect opens", {.level = 20}, "259", "2"},
        {"Link opens", {.level = 35}, "259", ""},
        {"the dark theme has no Link", {.theme = 0}, "245", "0"},
        {"from before Link", {.englishLink = std::nullopt}, "245", "0"},
        {"early Link", {.level = 6, .englishLink = 1}, "2459", "0"},
        {"Puzzle", {.level = 11, .malaysiaPuzzle = 1}, "24589", "02"},
        {"Cross", {.theme = 0, .level = 16, .indiaNewMode = 2}, "26", ""},
        {"Scroll", {.theme = 0, .level = 16, .indiaNewMode = 3}, "27", ""},
        {"Scroll, not yet", {.theme = 0, .level = 15, .indiaNewMode = 3}, "3", ""},
        {"Cross is English", {.language = DE, .theme = 0, .level = 16, .indiaNewMode = 2}, "3", ""},
        {"Spanish", {.language = ES, .level = 24}, "025", "1"},
        {"Bible and Twist", {.language = ES, .level = 11, .spainBibleTwist = 3}, "01245", "0"},
        {"those, not yet", {.language = ES, .level = 10, .spainBibleTwist = 3}, "245", "0"},
        {"Hindi", {.language = HI}, "34", ""},
        {"Arabic keeps a way in", {.language = AR, .level = 15}, "3", ""},
    };
    for (const auto& [who, player, slots, locks] : cases) {
        const Entrances entrances = Entrances::For(player);
        EXPECT_EQ(Digits(entrances.slots), slots) << who;
        EXPECT_EQ(Digits(entrances.locks), locks) << who;
    }
}

}  // namespace
}  // namespace lexmoor

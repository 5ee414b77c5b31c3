/*
 * Feeds FindStreak the times of finds and checks which of them earn praise: the third of three
 * that fall within less than six seconds.
 */
#include <gtest/gtest.h>

#include "play/effects/EncourageCtrl.h"

namespace lexmoor {
namespace {

TEST(FindStreak, PraisesTheThirdOfThreeFindsWithinSixSeconds) {
    struct Case {
        std::vector<double> finds, praised;
    };
    const Case cases[] = {
        {{0, 2, 5.9}, {5.9}},
        {{0, 2, 6, 7.9}, {7.9}},
        {{0, 1, 2, 3, 4, 5}, {2, 5}},
        {{0, 1, 2, 2.5, 3, 3.5, 4.5}, {2, 4.5}},  // The first praise still plays at 3.5.
    };
    for (const auto& [finds, praised] : cases) {
        FindStreak streak;
        std::vector<double> seen;
        for (const double now : finds) {
            // Praise is taken to play for two seconds, during which a find cannot earn another.
            if (streak.Count(now, seen.empty() || now >= seen.back() + 2)) seen.push_back(now);
        }
        EXPECT_EQ(seen, praised);
    }
}

}  // namespace
}  // namespace lexmoor

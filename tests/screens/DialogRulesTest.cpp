/*
 * Checks the x offset of the coin against amounts at both ends of each digit count from one to
 * six, such as 10 and 99 for -18, and expects no offset at zero, below it, or from seven digits
 * on.
 */
#include <gtest/gtest.h>

#include "screens/freecoins/RewardVideoFreeCoinView.h"

namespace lexmoor {
namespace {

TEST(FreeCoinPanel, PlacesTheCoinByTheNumberOfDigitsOfTheAmount) {
    const struct {
        int amount;
        std::optional<float> x;
    } cases[] = {{0, std::nullopt}, {-5, std::nullopt}, {1, -35},     {9, -35},
                 {10, -18},         {25, -18},          {99, -18},    {100, 0},
                 {999, 0},          {1000, 16},         {9999, 16},   {10000, 33},
                 {99999, 33},       {100000, 51},       {999999, 51}, {1000000, std::nullopt}};
    for (const auto& [amount, x] : cases) EXPECT_EQ(RewardVideoFreeCoinView::CoinX(amount), x) << amount;
}

}  // namespace
}  // namespace lexmoor

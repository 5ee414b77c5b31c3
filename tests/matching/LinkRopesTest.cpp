/*
 * Checks that rope colours repeat in turn: pair 8 gets the colour of pair 0 again.
 */
#include <gtest/gtest.h>

#include "matching/lines/LinesControllerLink.h"

namespace lexmoor {
namespace {

TEST(LinkRopes, ColoursWrapAfterEightPairs) {
    for (int pair = 0; pair < 20; ++pair) {
        EXPECT_EQ(LinesControllerLink::ColorOf(pair), LinesControllerLink::colors[pair % 8]) << pair;
    }
}

}  // namespace
}  // namespace lexmoor

/*
 * Checks where WheelPlacement puts the wheel and the grid above it, and at what scale, for several
 * screen ratios with and without a banner.
 */
#include <gtest/gtest.h>

#include "play/WheelPlacement.h"

namespace lexmoor {
namespace {

// Cross's wheel gets what the HUD and the banner leave of a wide screen, within bounds; its crossword fits above.
TEST(WheelPlacement, CrossSharesAWideScreenBetweenWheelAndCrossword) {
    struct Case {
        const char* name;
        std::optional<float> banner;
        float ratio;
        WheelPlacement placement;
    };
    constexpr float kPanelHeight = 1920;
    // At 3:4 the room is 0.75 * 1920 - 140 = 1300, which times 0.5494506 puts the grid's bottom at
    // 714.29 and gives the wheel 0.975 * 714.29 / 858 = 0.8117. At 0.6 the same sum would give
    // 0.63, and the scale stops at 0.8.
    const Case cases[] = {
        {"9:16", std::nullopt, 1, {100, 0.975f, 858, 0.97f}},
        {"9:16 over a banner", 150, 1, {200, 0.975f, 975.5f, 0.97f * (1920 - 140 - 975.5f) / 920}},
        {"3:4", std::nullopt, 0.75f, {100, 0.8117f, 714.29f, 0.9f}},
        {"between", 150, 0.9f, {200, 0.975f * (0.9f * 1920 - 290) * 0.5494506f / 858, 975, 0.97f * 805 / 920}},
        {"wider than 3:4", std::nullopt, 0.6f, {100, 0.8f, 556.04f, 0.9f}},
    };
    for (const auto& [name, banner, ratio, expected] : cases) {
        const WheelPlacement placement = WheelPlacement::ForCross(banner, ratio, kPanelHeight);
        EXPECT_FLOAT_EQ(placement.wheelBottom, expected.wheelBottom) << name;
        EXPECT_NEAR(placement.wheelScale, expected.wheelScale, 1e-4) << name;
        EXPECT_NEAR(placement.gridBottom, expected.gridBottom, 0.01) << name;
        EXPECT_NEAR(placement.gridScale, expected.gridScale, 1e-4) << name;
    }
}

// A ratio below one gives a flat 0.9 here. A banner of 150 lifts the wheel by 100 and the grid by
// 175.
TEST(WheelPlacement, ConnectOnlyShrinksOnAWideScreen) {
    for (const float ratio : {1.f, 0.75f}) {
        const float scale = ratio < 1 ? 0.9f : 1;
        const WheelPlacement bare = WheelPlacement::ForConnect(std::nullopt, ratio);
        EXPECT_EQ(bare.wheelBottom, 100);
        EXPECT_EQ(bare.gridBottom, 800);
        EXPECT_EQ(bare.wheelScale, scale);
        EXPECT_EQ(bare.gridScale, scale);

        const WheelPlacement banner = WheelPlacement::ForConnect(150, ratio);
        EXPECT_EQ(banner.wheelBottom, 200);
        EXPECT_EQ(banner.gridBottom, 975);
    }
}

}  // namespace
}  // namespace lexmoor

/*
 * Checks decorations that move or fade by themselves, and the sorting of screens by shape. The
 * animated ones are sampled at chosen times, so changed durations or speeds need new sample times.
 */
#include "engine/ui/Image.h"
#include "shell/SystemInfoAccess.h"
#include "shell/decor/Decorations.h"
#include "support/EngineTest.h"

namespace lexmoor {
namespace {

using Decorations = EngineTest;

TEST_F(Decorations, ACloudCrossesItsParentAndComesRoundAgain) {
    Node& sky = scene().AddChild("Sky").SetSize({1000, 100});
    Node& cloud = sky.AddChild("Cloud").SetSize({200, 50});
    const Image& image = cloud.Add<Image>(kWhite.WithAlpha(0.5f), 0.f);
    cloud.Add<DynamicCloud>(-0.1f);

    Wait(1);
    EXPECT_NEAR(cloud.LocalPosition().x, 600, 5);
    // The cloud covers a tenth of the sky's 1000 units a second. It starts at 600, where half the
    // sky plus half the cloud puts it just outside, and reaches 0 after six seconds. Seven more
    // take it to -600, back round to 600 and on to 500.
    Wait(6);
    EXPECT_NEAR(cloud.LocalPosition().x, 0, 5);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.5f);
    Wait(7);
    EXPECT_NEAR(cloud.LocalPosition().x, 500, 5);
}

TEST_F(Decorations, ALightTwinklesOnEveryRound) {
    Image& image = scene().AddChild("Light").Add<Image>(kWhite.WithAlpha(0), 0.f);
    auto& light = image.node().Add<TwinkleLight>();
    light.startDelay = light.darkDuration = light.lightDuration = 1;

    // Samples fall at 1.5, 3.5, 5.5 and 7.5 seconds, where the light is fully dark or fully lit
    // and not fading.
    Wait(1.5f);
    for (const float alpha : {0, 1, 0, 1}) {
        EXPECT_EQ(image.Alpha(), alpha);
        Wait(2);
    }
}

TEST(SystemInfo, SortsScreensByTheirShape) {
    // Height over width runs from 1.76 through 1.78 and 1.85 to 2. At 1080 by 1920 a screen
    // already counts as vertical but is still WIDE.
    const std::tuple<Vec2, bool, ScreenProp> cases[] = {{{1080, 1900}, false, ScreenProp::WIDE},
                                                        {{1080, 1920}, true, ScreenProp::WIDE},
                                                        {{1080, 2000}, true, ScreenProp::NORMAL},
                                                        {{1080, 2160}, true, ScreenProp::NARROW}};
    for (const auto& [size, isVertical, prop] : cases) {
        TestPlatform device(size);
        Engine running(device.services);
        running.SceneRoot().Add<SystemInfoAccess>();
        EXPECT_EQ(SystemInfoAccess::isVerticalScreen, isVertical) << size.y;
        EXPECT_EQ(SystemInfoAccess::screenProp, prop) << size.y;
    }
}

}  // namespace
}  // namespace lexmoor

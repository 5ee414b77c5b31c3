/*
 * Measures the device once, on waking, and leaves the results in static fields that can be read
 * without an instance.
 */
#include "shell/SystemInfoAccess.h"

namespace lexmoor {
namespace {

constexpr int kNewestSlowVersion = 23;
constexpr float kDesignTallness = 1.7777778f;
constexpr float kTallnessTolerance = 0.01f;
constexpr float kNarrowTallness = 2;

}  // namespace

void SystemInfoAccess::OnWake() {
    BecomeInstance();

    const int version = platform().device.systemVersion;
    LogInfo("Android版本:{0}", version);
    if (version <= kNewestSlowVersion) isDeviceHighPerformance = false;

    const Vec2 size = engine().screen().size;
    const float tallness = size.y / size.x;
    // The tolerance lets a screen slightly wider than 9:16 still count as vertical.
    isVerticalScreen = tallness - kDesignTallness > -kTallnessTolerance;
    // 1080 by 2160 gives 2, so NARROW; 1200 by 1920 gives 1.6, so WIDE.
    screenProp = tallness >= kNarrowTallness  ? ScreenProp::NARROW
                 : tallness > kDesignTallness ? ScreenProp::NORMAL
                                              : ScreenProp::WIDE;
}

}  // namespace lexmoor

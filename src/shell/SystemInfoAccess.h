#pragma once

#include "data/Singletons.h"

namespace lexmoor {

enum class ScreenProp { WIDE, NORMAL, NARROW };

/// What kind of device this is, worked out as the component wakes.
class SystemInfoAccess : public SingleInstance<SystemInfoAccess> {
public:
    /// Off, the backgrounds stand still.
    static inline bool isDeviceHighPerformance = true;
    /// About 9:16, or taller.
    static inline bool isVerticalScreen = false;
    /// WIDE up to 9:16, NARROW from 1:2.
    static inline ScreenProp screenProp = ScreenProp::WIDE;

    static bool IsWiderThanDesign() {
        return engine().screen().Aspect() > Screen::kDesignSize.x / Screen::kDesignSize.y;
    }

private:
    void OnWake() override;

    static inline const ResetEachRun reset_{isDeviceHighPerformance, isVerticalScreen, screenProp};
};

}  // namespace lexmoor

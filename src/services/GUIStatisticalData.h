#pragma once

#include "data/Singletons.h"
#include "platform/Clock.h"

namespace lexmoor {

/// Notes the time of the first launch as it wakes.
class GUIStatisticalData : public SingleInstance<GUIStatisticalData> {
public:
    /// Now, when none is stored.
    static LocalTime FirstLaunchTime();
    /// Whole days since then.
    static int InstalledDays();

private:
    void OnWake() override;
};

}  // namespace lexmoor

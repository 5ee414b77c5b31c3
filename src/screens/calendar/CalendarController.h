#pragma once

#include "shell/ScreenController.h"

namespace lexmoor {

/// The screen of the daily challenge's month.
class CalendarController : public SingleScreen<CalendarController> {
public:
    /// With the tier. The calendar marks the claim before the panel pays it.
    static inline Event<int> OnDailyRewardClick;

    Handle<Node> PlayBtn;

private:
    void OnWake() override;
};

}  // namespace lexmoor

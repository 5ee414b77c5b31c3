#pragma once

#include "data/Singletons.h"

namespace lexmoor {

/// Decides, as it wakes, whether this is the player's first start today.
class GUIDateTime : public SingleInstance<GUIDateTime> {
public:
    static constexpr const char* key_daily_bonus_collect_time = "another_day";

    bool isNewDay = false;

    /// Also stores today, so a second test on one day says no.
    static void UpdateIsNewDay();

private:
    void OnWake() override;
};

}  // namespace lexmoor

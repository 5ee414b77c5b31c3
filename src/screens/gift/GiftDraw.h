#pragma once

#include <vector>

#include "data/ConfigClass.h"

namespace lexmoor {

inline constexpr int kGiftLots = 1000;

/// The gift that a lot from 0 to `kGiftLots` - 1 wins, each having a share by its weight. With no weight at all it is
/// the first. `gifts` is not empty.
inline const DailyRewardItem& calculateDailyReward(const std::vector<DailyRewardItem>& gifts, int lot) {
    float total = 0;
    for (const DailyRewardItem& gift : gifts) total += gift.prob;

    float passed = 0;
    for (const DailyRewardItem& gift : gifts) {
        passed += gift.prob;
        if (total > 0 && lot < passed / total * kGiftLots) return gift;
    }
    return gifts.front();
}

}  // namespace lexmoor

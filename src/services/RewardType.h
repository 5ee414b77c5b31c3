#pragma once

namespace lexmoor {

/// Which offer asked for a rewarded video.
enum class RewardType { Dialog, Icon, Daily, LevelComplete };

}  // namespace lexmoor

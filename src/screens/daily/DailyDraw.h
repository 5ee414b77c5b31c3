#pragma once

#include <vector>

#include "data/WordLevel.h"
#include "platform/Random.h"

namespace lexmoor {

/// The daily board draws from the levels from this index on that are candidates, while there are any.
inline constexpr int kFirstDailyCandidate = 100;
/// Has seven short words.
bool IsDailyCandidate(const WordLevel& level);

/// The index of a level for the daily board: one past the first hundred that has seven short words, or any when there
/// is none such. `levels` is not empty.
int DrawDailyLevel(const std::vector<LevelRef>& levels, Random& random);

/// In Daily mode, hands the daily board its level: the one drawn before while that is unsolved, else a new one. False,
/// and logged, when the language has no levels.
bool ChooseDailyLevel();

}  // namespace lexmoor

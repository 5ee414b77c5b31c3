#pragma once

#include <vector>

#include "data/WordLevel.h"
#include "platform/Random.h"

namespace lexmoor {

/// The index of a level for the daily board: one past the first hundred that has seven short words, or any when there
/// is none such. `levels` is not empty.
int DrawDailyLevel(const std::vector<LevelRef>& levels, Random& random);

/// In Daily mode, hands the daily board its level: the one drawn before while that is unsolved, else a new one. False,
/// and logged, when the language has no levels.
bool ChooseDailyLevel();

}  // namespace lexmoor

#pragma once

#include "app/Application.h"
#include "app/Options.h"

namespace lexmoor {

/// Plays in a window until it is closed or the game asks to quit. Throws std::runtime_error when it cannot start.
void PlayInWindow(const Options& options, const GameEntry& start);

}  // namespace lexmoor

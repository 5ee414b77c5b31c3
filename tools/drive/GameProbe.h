#pragma once

#include <string_view>

#include "drive/Look.h"

// All that the driver knows of the game itself.

namespace lexmoor {

/// Fills in all but `quit`, `buttons` and `texts`. It works in any scene, and changes nothing.
void ProbeGame(Look& look);

/// Calls what the entrance of the mode with that name would. Throws std::invalid_argument for an unknown mode, or away
/// from the home screen.
void EnterMode(std::string_view mode);

}  // namespace lexmoor

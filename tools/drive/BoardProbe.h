#pragma once

#include "drive/Look.h"

namespace lexmoor {

/// Fills in the cells and the words, while a play screen is on show.
void ProbeBoard(Look& look);

}  // namespace lexmoor

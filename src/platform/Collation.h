#pragma once

#include "platform/Text.h"

namespace lexmoor {

/// In the order of an English dictionary, where Ä stands with A and not after Z.
bool CollatesBefore(TextView a, TextView b);

}  // namespace lexmoor

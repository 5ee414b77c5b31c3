#pragma once

#include "platform/Device.h"

namespace lexmoor {

/// This computer, with the language and country of the user's locale. The screen is left to the caller.
Device ThisDevice();

}  // namespace lexmoor

#pragma once

#include "sound/Audio.h"
#include "sound/Recipe.h"

namespace lexmoor::sound {

/// Adds the room's reverberation to `audio`, without lengthening it.
void AddReverb(Room room, Audio& audio);

}  // namespace lexmoor::sound

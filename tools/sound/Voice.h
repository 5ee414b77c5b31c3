#pragma once

#include "sound/Audio.h"
#include "sound/Recipe.h"

namespace lexmoor::sound {

/// Adds the note's sound to `audio`, as much of it as fits. The same note always gives the same sound.
void PlayNote(const Note& note, Audio& audio);

}  // namespace lexmoor::sound

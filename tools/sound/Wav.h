#pragma once

#include <string>

#include "sound/Audio.h"

namespace lexmoor::sound {

/// The bytes of a WAV file of 16-bit stereo PCM.
std::string EncodeWav(const Audio& audio);

}  // namespace lexmoor::sound

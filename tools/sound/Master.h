#pragma once

#include <optional>
#include <string>

#include "sound/Audio.h"
#include "sound/Recipe.h"

namespace lexmoor::sound {

/// The finished clip: its notes in its room, at its length and peak level. An effect fades out at its end. In a loop,
/// what rings past the end sounds at the start, so there is no seam.
Audio Synthesise(const Recipe& recipe);

/// Why the clip is unfit to ship: it is silent, peaks above -3 dBFS, or would click when it starts or ends.
std::optional<std::string> FindFault(const Audio& audio);

}  // namespace lexmoor::sound

#pragma once

#include "pack/core/Folders.h"
#include "pack/core/Language.h"

namespace lexmoor::pack {

/// The words that no board of the language may spell, one a line, as the game reads them: every blocked word and stem
/// that the language's letters can spell in a row of a board. A stem is spelt wherever a word that starts with it is.
Words BoardBlockList(const Folders& folders, const Language& language);

}  // namespace lexmoor::pack

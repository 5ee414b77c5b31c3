#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/LanguageType.h"
#include "data/Mode.h"
#include "data/WordLevel.h"

// The files of levels, from UTF-8 text to records. None of this needs the engine.

namespace lexmoor {

/// The lines of a text, at carriage returns and line feeds, without the empty ones. They point into the text.
std::vector<std::string_view> SplitLines(std::string_view text);

/// The archive that holds a mode's levels.
std::string LevelsPath(Mode mode, LanguageType language);
/// The archive that holds the star words of a language's Cross levels. English has them in the levels themselves.
std::string CrossStarWordsPath(LanguageType language);

/// The levels of a mode. A malformed line is logged and skipped, and takes no number; a malformed Cross document
/// gives none. Only Cross has `starWords`.
std::vector<LevelRef> ParseLevels(Mode mode, std::string_view text, std::string_view starWords = {});

}  // namespace lexmoor

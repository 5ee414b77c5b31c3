#pragma once

#include "platform/Text.h"

namespace lexmoor {

enum class LanguageType;

/// The letters that fill a board's free cells.
struct CharacterStore {
    static TextView AlphabetOf(LanguageType language);
    /// Of the current language.
    static TextView GetLanguageChar();
};

}  // namespace lexmoor

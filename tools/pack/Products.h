#pragma once

#include "pack/Job.h"
#include "pack/core/Language.h"

// The packaged resources, each with a check that the game's own reader finds all of it.

namespace lexmoor::pack {

/// Exactly as many levels as the game expects of the mode.
Product LevelsProduct(Mode mode, const Language& language);
/// Chapters that end where each mode's levels do. `variant` is a language's code, or a test group's name.
Product ChaptersProduct(std::string_view variant, const Language& language);
Product BonusProduct(const Language& language);
/// The words that no board may spell.
Product BlockedProduct(const Language& language);
Product TextsProduct(const Language& language);
Product LanguageListProduct();
Product ConfigProduct();
Product MeaningsProduct();
Product MasksProduct();

}  // namespace lexmoor::pack

/*
 * Picks the alphabet of whichever language is current at the call.
 */
#include "board/layout/CharacterStore.h"

#include "data/LanguageService.h"

namespace lexmoor {

TextView CharacterStore::GetLanguageChar() { return AlphabetOf(LanguageService::CurrentLanguage()); }

}  // namespace lexmoor

/*
 * Looks up a popup text in the language now set.
 */
#include "data/ConfigClass.h"

#include "data/LanguageService.h"

namespace lexmoor {

Text PopupitemBean::getValue() const { return ValueIn(LanguageService::CurrentLanguage()); }

}  // namespace lexmoor

/*
 * Changes the case of single UTF-16 units through ICU's simple mappings, which take no locale.
 */
#include <unicode/uchar.h>

#include "platform/Text.h"

namespace lexmoor {

char16_t ToUpper(char16_t letter) { return static_cast<char16_t>(u_toupper(letter)); }

char16_t ToLower(char16_t letter) { return static_cast<char16_t>(u_tolower(letter)); }

}  // namespace lexmoor

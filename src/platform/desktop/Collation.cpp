/*
 * Orders words by ICU's American English rules, whatever the user's locale.
 */
#include "platform/Collation.h"

#include <unicode/ucol.h>

namespace lexmoor {

bool CollatesBefore(TextView a, TextView b) {
    // Opened on the first call and then kept for later ones.
    static const icu::LocalUCollatorPointer collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return icu::LocalUCollatorPointer(ucol_open("en_US", &status));
    }();
    // Without a collator, plain code unit order still gives a consistent sort.
    if (collator.isNull()) return a < b;
    return ucol_strcoll(collator.getAlias(), a.data(), static_cast<int32_t>(a.size()), b.data(),
                        static_cast<int32_t>(b.size())) == UCOL_LESS;
}

}  // namespace lexmoor

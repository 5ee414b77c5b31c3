/*
 * Joins the meanings of one word into a single numbered text.
 */
#include "data/WordMeanings.h"

#include "platform/Format.h"

namespace lexmoor {

Text partOfSpeechMeanings::Description() const {
    std::string description;
    // Counts on across the parts of speech: two noun meanings and a verb get 1, 2 and 3.
    int number = 0;
    for (const PartOfSpeechMeaningItem& item : PartOfSpeechMeanings) {
        for (const std::string& meaning : item.MeaningList) {
            description += Format("{0}.({1}) {2}\n\n", ++number, item.PartOfSpeech, meaning);
        }
    }
    return ToText(description);
}

}  // namespace lexmoor

#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Text.h"

// There are many of these and few are ever shown, so their texts stay UTF-8 until then.

namespace lexmoor {

struct PartOfSpeechMeaningItem {
    std::string PartOfSpeech;
    std::vector<std::string> MeaningList;
};

struct partOfSpeechMeanings {
    std::vector<PartOfSpeechMeaningItem> PartOfSpeechMeanings;

    /// Every meaning, numbered and labelled: "1.(noun) ...", each followed by an empty line.
    Text Description() const;
};

/// By the word in lower case.
using WordMeanings = std::unordered_map<Text, partOfSpeechMeanings>;

}  // namespace lexmoor

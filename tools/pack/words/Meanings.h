#pragma once

#include <set>

#include "pack/words/WordFilter.h"
#include "pack/words/WordNet.h"

namespace lexmoor::pack {

struct Meaning {
    std::string_view partOfSpeech;
    std::vector<std::string_view> definitions;
};

/// Up to two inoffensive senses for each class of the lower-case word, its most used class first. An inflected form
/// gets the senses of its base form.
std::vector<Meaning> MeaningsOf(const std::string& word, const WordNet& wordNet, const WordFilter& blocked);

/// The game's meanings document, for those of the upper-case `words` that have any.
std::string MeaningsDocument(const std::set<Word>& words, const WordNet& wordNet, const WordFilter& blocked);

}  // namespace lexmoor::pack

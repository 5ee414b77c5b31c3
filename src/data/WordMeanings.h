#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"

// There are many of these and few are ever shown, so their texts stay UTF-8, in one buffer, until then.

namespace lexmoor {

struct PartOfSpeechMeaningItem {
    std::string PartOfSpeech;
    std::vector<std::string> MeaningList;
};

/// By the word in lower case: each word's meanings, numbered and labelled.
class WordMeanings {
public:
    /// Of a word added twice the first meanings stay. Words can be added until `Seal`.
    void Add(TextView word, const std::vector<PartOfSpeechMeaningItem>& groups);
    /// Makes the words findable, and gives back what was kept spare.
    void Seal();

    bool Contains(TextView word) const { return Find(word) != nullptr; }
    /// Every meaning, numbered and labelled: "1.(noun) ...", each followed by an empty line. Nothing when the word
    /// is not listed.
    std::optional<Text> Description(TextView word) const;
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        uint32_t word = 0;
        uint32_t description = 0;
        uint32_t end = 0;
        uint16_t wordLength = 0;
    };

    std::string_view WordOf(const Entry& entry) const { return {text_.data() + entry.word, entry.wordLength}; }
    const Entry* Find(TextView word) const;

    /// Each word followed by its description.
    std::string text_;
    /// By word once sealed; of a repeated word, the first added.
    std::vector<Entry> entries_;
};

}  // namespace lexmoor

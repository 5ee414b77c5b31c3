/*
 * Keeps spellings and numbered descriptions back to back in one string, with entries that hold
 * offsets into it. Adding appends in call order; sealing sorts the entries by spelling and drops
 * repeats. Sealing has to come before a lookup, because lookups are binary searches.
 */
#include "data/WordMeanings.h"

#include <algorithm>

#include "platform/Format.h"

namespace lexmoor {

void WordMeanings::Add(TextView word, const std::vector<PartOfSpeechMeaningItem>& groups) {
    const std::string spelling = ToUtf8(word);
    // Offsets stay right when the string grows and moves its storage, which views would not.
    Entry entry{.word = static_cast<uint32_t>(text_.size()),
                .wordLength = static_cast<uint16_t>(std::min<size_t>(spelling.size(), UINT16_MAX))};
    text_.append(spelling, 0, entry.wordLength);
    entry.description = static_cast<uint32_t>(text_.size());
    // The number runs on across groups: two meanings under "n" and one under "v" begin "1.(n)",
    // "2.(n)" and "3.(v)".
    int number = 0;
    for (const PartOfSpeechMeaningItem& item : groups) {
        for (const std::string& meaning : item.MeaningList) {
            text_ += Format("{0}.({1}) {2}\n\n", ++number, item.PartOfSpeech, meaning);
        }
    }
    entry.end = static_cast<uint32_t>(text_.size());
    entries_.push_back(entry);
}

void WordMeanings::Seal() {
    // Stable, so that of a repeated word the first added comes first and stays.
    std::ranges::stable_sort(entries_, {}, [this](const Entry& entry) { return WordOf(entry); });
    const auto repeats = std::ranges::unique(entries_, {}, [this](const Entry& entry) { return WordOf(entry); });
    entries_.erase(repeats.begin(), repeats.end());
    entries_.shrink_to_fit();
    text_.shrink_to_fit();
}

const WordMeanings::Entry* WordMeanings::Find(TextView word) const {
    const std::string spelling = ToUtf8(word);
    const auto found = std::ranges::lower_bound(entries_, std::string_view(spelling), {},
                                                [this](const Entry& e) { return WordOf(e); });
    // The search gives the first spelling not less than the word, which may be a different word or
    // the end.
    return found != entries_.end() && WordOf(*found) == spelling ? &*found : nullptr;
}

std::optional<Text> WordMeanings::Description(TextView word) const {
    const Entry* entry = Find(word);
    if (!entry) return std::nullopt;
    return ToText(std::string_view(text_).substr(entry->description, entry->end - entry->description));
}

}  // namespace lexmoor

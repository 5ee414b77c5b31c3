#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Text.h"

namespace lexmoor {

/// A Bible passage and where each of its level's words stands in it. The marked-up text that the panel shows is
/// always written from these places, never edited in place, so a word inside another ("love" in "loved") or beside
/// it cannot shift a tag.
class Passage {
public:
    enum class State { Open, Hinted, Found };
    static constexpr std::string_view kHintedHex = "FFFFFFFF";

    Passage() = default;
    /// Each word takes its first whole-word occurrence that no earlier word took, else its first free occurrence.
    Passage(Text plain, const std::vector<Text>& words);

    const Text& Plain() const { return plain_; }
    /// Where the word starts in the plain passage; none when it does not stand in it.
    std::optional<int> StartOf(const Text& word) const;
    /// The passage with every word that is not found between colour tags: `<Color=#hex>word</Color>`, with `hex`
    /// the eight digits of an open word's colour and white for a hinted one.
    Text Markup(std::string_view hex, const std::function<State(const Text&)>& stateOf) const;

private:
    struct Place {
        int start;
        Text word;
    };
    bool IsFree(int start, int length) const;
    bool IsWholeWord(int start, int length) const;

    Text plain_;
    /// In the order of the passage.
    std::vector<Place> places_;
};

}  // namespace lexmoor

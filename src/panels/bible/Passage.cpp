/*
 * Finds a place for each word in the passage and writes the coloured text from those places.
 * Places never overlap and are kept in reading order, so the markup is made in one pass from left
 * to right.
 */
#include "panels/bible/Passage.h"

#include <algorithm>

#include "platform/Format.h"

namespace lexmoor {
namespace {

// Digits, spaces and punctuation have no case, so they count as word boundaries.
bool IsCasedLetter(char16_t c) { return ToUpper(c) != ToLower(c); }

}  // namespace

Passage::Passage(Text plain, const std::vector<Text>& words) : plain_(std::move(plain)) {
    for (const Text& word : words) {
        if (word.empty() || StartOf(word)) continue;
        std::optional<int> chosen;
        // In "loved love", "love" first fits at 0, which is kept as a fallback because a d
        // follows. The search goes on to 6, a whole word, and takes that.
        for (size_t at = plain_.find(word); at != Text::npos; at = plain_.find(word, at + 1)) {
            const int start = static_cast<int>(at);
            if (!IsFree(start, std::ssize(word))) continue;
            if (IsWholeWord(start, std::ssize(word))) {
                chosen = start;
                break;
            }
            if (!chosen) chosen = start;
        }
        if (chosen) places_.push_back({*chosen, word});
    }
    std::ranges::sort(places_, {}, &Place::start);
}

std::optional<int> Passage::StartOf(const Text& word) const {
    const auto place = std::ranges::find(places_, word, &Place::word);
    return place == places_.end() ? std::nullopt : std::optional(place->start);
}

bool Passage::IsFree(int start, int length) const {
    return std::ranges::none_of(places_, [&](const Place& place) {
        // Ends are exclusive: a word at 0 to 4 leaves 4 free for the next.
        return start < place.start + std::ssize(place.word) && place.start < start + length;
    });
}

bool Passage::IsWholeWord(int start, int length) const {
    const bool freeBefore = start == 0 || !IsCasedLetter(plain_[start - 1]);
    const size_t end = start + length;
    return freeBefore && (end == plain_.size() || !IsCasedLetter(plain_[end]));
}

Text Passage::Markup(std::string_view hex, const std::function<State(const Text&)>& stateOf) const {
    Text markup;
    int copied = 0;
    for (const Place& place : places_) {
        const State state = stateOf(place.word);
        // `copied` stays put, so a found word goes out uncoloured with the next plain stretch.
        if (state == State::Found) continue;
        markup.append(plain_, copied, place.start - copied);
        markup += ToText(Format("<Color=#{0}>", state == State::Hinted ? kHintedHex : hex));
        markup += place.word;
        markup += u"</Color>";
        copied = place.start + static_cast<int>(place.word.size());
    }
    markup.append(plain_, copied);
    return markup;
}

}  // namespace lexmoor

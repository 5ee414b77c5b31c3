/*
 * Chooses which words of a level lie under coins and converts their covering to and from the saved
 * text. The level's order picks a quota, and words are drawn at random within it. Reading drops
 * malformed entries one by one, so a damaged entry does not cost the others.
 */
#include "panels/hide/HiddenWords.h"

#include <algorithm>
#include <array>
#include <set>

namespace lexmoor {
namespace {

struct Quota {
    int fromOrder;
    int least;
    int most;
};
// Must run from the highest order down, because the first row that the level reaches is taken.
// Order 60 misses the 100 row and gets the 50 row, with 3 to 5 words.
constexpr std::array<Quota, 5> kQuotas{{{100, 3, 8}, {50, 3, 5}, {20, 2, 4}, {10, 2, 3}, {7, 1, 2}}};

int CommonLetters(const Text& a, const Text& b) {
    // A set, so a repeated letter counts once: "SEEDS" and "DESK" share three letters, S, E and D.
    const std::set<char16_t> letters(a.begin(), a.end());
    return static_cast<int>(std::ranges::count_if(letters, [&](char16_t c) { return b.find(c) != Text::npos; }));
}

std::vector<Text> NoRepeatRandom(const Quota& quota, std::vector<Text> words, Random& random) {
    // The 60% is rounded down: of 5 words at most 3 are hidden, and a lone word is never hidden.
    const size_t count = std::min<size_t>(random.Range(quota.least, quota.most + 1), words.size() * 6 / 10);
    std::vector<Text> drawn;
    while (drawn.size() < count) {
        const auto word = words.begin() + random.IndexIn(words);
        drawn.push_back(*word);
        // Taken out of the pool, so the same entry cannot be drawn twice.
        words.erase(word);
    }
    return drawn;
}

}  // namespace

HideGuidePair HideGuidePair::Among(const std::vector<Text>& words) {
    HideGuidePair pair;
    int best = -1;
    for (size_t i = 0; i < words.size(); ++i) {
        for (size_t j = i + 1; j < words.size(); ++j) {
            const int common = CommonLetters(words[i], words[j]);
            // A tie keeps the earlier pair. As `best` starts at -1, even two words with no letter
            // in common make a pair.
            if (common <= best) continue;
            best = common;
            pair = {words[i], words[j]};
        }
    }
    return pair;
}

std::vector<Text> ChooseHiddenWords(int order, std::vector<Text> words, Random& random) {
    const auto quota = std::ranges::find_if(kQuotas, [order](const Quota& q) { return order >= q.fromOrder; });
    // The level's order is below the last row, so nothing is hidden.
    if (quota == kQuotas.end()) return {};
    return NoRepeatRandom(*quota, std::move(words), random);
}

Text WriteHiddenWords(const std::vector<HiddenWord>& words) {
    std::vector<Text> entries;
    for (const auto& [word, covered] : words) {
        Text& entry = entries.emplace_back(word + u':');
        for (const bool isCovered : covered) entry += isCovered ? u'1' : u'0';
    }
    return Join(entries, u";");
}

std::vector<HiddenWord> ReadHiddenWords(TextView text) {
    std::vector<HiddenWord> words;
    for (const Text& entry : Split(text, u';', EmptyPieces::Skip)) {
        const std::vector<Text> halves = Split(entry, u':');
        if (halves.size() != 2) continue;
        const Text& word = halves[0];
        const Text& digits = halves[1];
        // "SAND:101" is dropped here, having three digits for four letters.
        if (word.empty() || digits.size() != word.size() || digits.find_first_not_of(u"01") != Text::npos) continue;

        HiddenWord& hidden = words.emplace_back(HiddenWord{word, {}});
        for (const char16_t digit : digits) hidden.covered.push_back(digit == u'1');
    }
    return words;
}

}  // namespace lexmoor

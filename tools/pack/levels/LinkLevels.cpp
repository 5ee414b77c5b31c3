/*
 * Reads word pairs and deals them out into levels. The readers refuse faulty entries but carry on
 * through the file, and call Finish before they return. LinkLines then makes one LinkMaker for the
 * whole run, whose queue, history and dice carry over from level to level, so levels must be made
 * in rising order. Within a level, pairs are taken greedily from the queue and one that clashes is
 * passed over.
 */
#include "pack/levels/LinkLevels.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "pack/core/Dice.h"
#include "pack/levels/LevelHistory.h"

namespace lexmoor::pack {
namespace {

constexpr std::size_t kFewestPairs = 4;

std::optional<Pair> ReadPair(std::string_view written, const WordRules& rules, SourceFile& file,
                             const SourceFile::Line& line) {
    const auto sides = Fields(written, ",");
    // The words must be written in lower case, although the Pair holds them in upper case:
    // "hot,Cold" is refused.
    if (sides.size() != 2 || sides[0] == sides[1] || ToLower(ToText(written)) != ToText(written)) {
        file.Refuse(line, fmt::format("\"{}\" is not two different lower-case words around a comma", written));
        return std::nullopt;
    }
    const Pair pair{ToUpper(ToText(sides[0])), ToUpper(ToText(sides[1]))};
    const bool sound = rules.Check(pair.left, file, line) && rules.Check(pair.right, file, line);
    return sound ? std::optional(pair) : std::nullopt;
}

/// Four pairs at first, then a swell up to seven with easier levels between.
std::size_t PairsAt(int level) {
    constexpr std::size_t kRhythm[] = {5, 6, 7, 5, 6, 6, 7, 4, 6, 7, 7};
    // The stage caps the rhythm, so easy levels stay easy later on: level 204 has 204 % 11 = 6 and
    // gets 7 pairs, while level 205 has index 7 and gets 4.
    const std::size_t most = level <= 12 ? 4 : level <= 60 ? 5 : level <= 200 ? 6 : 7;
    return std::min(most, kRhythm[level % std::size(kRhythm)]);
}

class LinkMaker {
public:
    LinkMaker(const std::vector<Pair>& pairs, const Kinship& akin) : pairs_(pairs), akin_(akin), due_(pairs.size()) {
        for (std::size_t index = 0; index < pairs.size(); ++index) {
            const Pair& pair = pairs[index];
            // Collected over all pairs, so a word listed under two fields clashes with pairs of
            // either, whichever pair it is dealt in.
            fields_[pair.left].insert(pair.field);
            fields_[pair.right].insert(pair.field);
            // The first time round, short words come first.
            due_[index] = 10 * std::ssize(pair.left + pair.right);
        }
    }

    std::string Make(int level) {
        const std::size_t wanted = PairsAt(level);
        std::vector<int> chosen;
        Words written;
        // due_ starts at ten times the letters, 70 for "hot,cold", and becomes 312 once the pair
        // is used at level 12.
        for (const int index : dice_.Order(pairs_.size(), kNoise, [this](int at) { return due_[at]; })) {
            const Pair& pair = pairs_[index];
            if (std::ranges::any_of(chosen, [&](int other) { return Confusable(pairs_[other], pair); })) continue;
            written.push_back(ToLower(pair.left + u',' + pair.right));
            // The history is keyed by the whole pair as written, not by single words. The pair is
            // added first and taken back if it tips the balance, so later pairs can still fill the
            // level.
            if (history_.Repeats(written, wanted)) {
                written.pop_back();
                continue;
            }
            chosen.push_back(index);
            if (chosen.size() == wanted) break;
        }
        // A level may end up with fewer pairs than wanted, but never below four.
        if (chosen.size() < kFewestPairs) throw ContentError(fmt::format("the pairs run out at level {}", level));

        // A pair goes to the back of the queue, so it returns only when nearly all the others have had their turn.
        for (const int index : chosen) due_[index] = kBackOfQueue + level;
        // Added only when the level is complete, or its own pairs would count as repeats.
        history_.Add(written);
        return JoinWords(written, ";");
    }

private:
    static constexpr int kNoise = 80;
    static constexpr long kBackOfQueue = 300;

    bool Confusable(const Pair& a, const Pair& b) const {
        for (const Word* mine : {&a.left, &a.right}) {
            for (const Word* theirs : {&b.left, &b.right}) {
                // at() cannot miss here, as the constructor has entered both words of every pair.
                const std::set<int>& fields = fields_.at(*theirs);
                const auto shared = [&](int field) { return fields.contains(field); };
                if (std::ranges::any_of(fields_.at(*mine), shared) || akin_(*mine, *theirs)) return true;
            }
        }
        return false;
    }

    // Both are held by reference, so they must outlive the maker.
    const std::vector<Pair>& pairs_;
    const Kinship& akin_;
    /// Each pair's place in the queue.
    std::vector<long> due_;
    /// The fields that each word stands in.
    std::map<Word, std::set<int>> fields_;
    LevelHistory history_;
    Dice dice_{"link"};
};

}  // namespace

std::vector<Pair> ReadPairs(SourceFile file, const WordRules& rules) {
    std::vector<Pair> pairs;
    std::set<std::pair<Word, Word>> seen;
    // The keys are views of the file's text, so `file` must stay alive while this map is in use.
    std::map<std::string_view, int> fields;
    for (const auto& line : file.Lines()) {
        const auto halves = file.Cut(line, ':');
        if (!halves) continue;
        // A new heading gets the next number and a known one keeps its own: headings a, b, a give
        // 0, 1, 0.
        const int field = fields.try_emplace(halves->head, static_cast<int>(fields.size())).first->second;
        for (const std::string_view written : Fields(halves->rest)) {
            const std::optional<Pair> pair = ReadPair(written, rules, file, line);
            if (!pair) continue;
            // Tested before the unfit words, so a pair written twice is refused even if it would
            // be left out anyway.
            if (!seen.emplace(pair->left, pair->right).second) {
                file.Refuse(line, fmt::format("\"{}\" is already a pair", written));
            } else if (!rules.unfit.Holds(pair->left) && !rules.unfit.Holds(pair->right)) {
                pairs.push_back({pair->left, pair->right, field});
            }
        }
    }
    file.Finish();
    return pairs;
}

std::string ReadFirstLinkLevel(SourceFile file, const WordRules& rules) {
    if (file.Lines().empty()) throw ContentError(file.Locate(1, "expected a line of four pairs"));
    const auto& line = file.Lines().front();
    WordSet words;
    const auto pairs = Fields(line.text, ";");
    for (const std::string_view written : pairs) {
        if (const auto pair = ReadPair(written, rules, file, line)) words.insert({pair->left, pair->right});
    }
    // The set drops repeated words, and a refused pair adds none, so either leaves fewer than
    // eight.
    if (pairs.size() != kFewestPairs || words.size() != 2 * kFewestPairs) {
        file.Refuse(line, "the tutorial needs four pairs of eight different words");
    }
    file.Finish();
    return line.text;
}

std::vector<std::string> LinkLines(const std::string& first, const std::vector<Pair>& pairs, const Kinship& akin,
                                   int count) {
    LinkMaker maker(pairs, akin);
    std::vector<std::string> lines = {first};
    // Level 1 is `first` as it stands, so the maker starts at 2.
    for (int level = 2; level <= count; ++level) lines.push_back(maker.Make(level));
    return lines;
}

}  // namespace lexmoor::pack

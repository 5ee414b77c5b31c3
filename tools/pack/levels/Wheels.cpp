#include "pack/levels/Wheels.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <unordered_map>

#include "pack/words/BonusList.h"

namespace lexmoor::pack {
namespace {

constexpr std::size_t kLargestWheel = 7;
constexpr int kFirstStarLevel = 7;

/// How the wheels of one size are spread over the list.
struct SizePlan {
    std::size_t letters;
    /// How many of the easiest open the list, one size after another.
    std::size_t opening;
    /// The most of the list that this size may take, in percent.
    std::size_t share;
    /// The stretch of the list over which the others are scattered, easiest first, in thousandths.
    int from, to;
    /// A wheel with fewer words is never used; one with `richWords` is as good as any.
    std::size_t fewestWords, richWords;
};
constexpr SizePlan kPlans[] = {
    {3, 4, 0, 0, 0, 2, 2},      {4, 14, 3, 0, 120, 3, 4},      {5, 18, 22, 0, 620, 3, 6},
    {6, 0, 45, 10, 1000, 4, 9}, {7, 0, 100, 110, 1000, 5, 11},
};

/// The most answers a level asks for, up to each level.
constexpr std::pair<int, std::size_t> kAnswerGrowth[] = {{2, 2},   {8, 3},   {18, 4},  {36, 5},  {70, 6},
                                                         {130, 7}, {220, 8}, {350, 9}, {500, 10}};
constexpr std::size_t kMostAnswers = 12;

/// Whether one word is the other with a letter added at the end, like CAT and CATS: asking for both is dull.
bool Twins(const Word& a, const Word& b) {
    return (a.size() + 1 == b.size() && b.starts_with(a)) || (b.size() + 1 == a.size() && a.starts_with(b));
}

struct Candidate {
    Word letters;
    Words words;
    /// How many words there are when twins count as one.
    std::size_t variety = 0;
    /// How well known its two longest words are.
    int rank = 0;
};

void Appraise(Candidate& candidate, const CommonWords& common) {
    Words& words = candidate.words;
    for (auto word = words.begin(); word != words.end(); ++word) {
        candidate.variety += std::none_of(words.begin(), word, [&](const Word& other) { return Twins(other, *word); });
    }
    const auto longThenCommon = [&](const Word& word) { return std::pair(-std::ssize(word), common.at(word)); };
    std::ranges::stable_sort(words, {}, longThenCommon);
    const int longest = common.at(words[0]);
    candidate.rank = words.size() == 1 ? longest : (2 * longest + common.at(words[1])) / 3;
}

/// Every set of letters that a common word uses up, with all the common words it spells.
std::vector<Candidate> FindCandidates(const CommonWords& common) {
    std::map<Word, Words> anagrams;
    for (const auto& [word, rank] : common) {
        if (word.size() <= kLargestWheel) anagrams[LetterSet(word)].push_back(word);
    }
    std::vector<Candidate> candidates;
    for (const auto& [letters, longest] : anagrams) {
        Candidate& candidate = candidates.emplace_back(Candidate{letters});
        for (const Word& choice : LetterChoices(letters)) {
            const auto words = anagrams.find(choice);
            if (words != anagrams.end()) std::ranges::copy(words->second, std::back_inserter(candidate.words));
        }
        Appraise(candidate, common);
    }
    return candidates;
}

const SizePlan& PlanOf(const Candidate& candidate) { return kPlans[candidate.letters.size() - kShortestWord]; }

bool RepeatsLetter(const Word& letterSet) { return std::ranges::adjacent_find(letterSet) != letterSet.end(); }

/// Lower for a better wheel: one with plenty of words, the longest of them well known.
long Poverty(const Candidate& candidate) {
    const std::size_t rich = PlanOf(candidate).richWords;
    const std::size_t lacking = rich - std::min(rich, candidate.variety);
    return static_cast<long>(3 * kRarestRank * lacking / rich) + candidate.rank;
}

/// The best `count` candidates that the plans allow, by size, the best of each size first.
std::map<std::size_t, std::vector<const Candidate*>> Select(const std::vector<Candidate>& candidates, int count,
                                                            Dice& dice) {
    std::map<std::size_t, std::vector<const Candidate*>> bySize;
    int left = count;
    const auto poverty = [&](int index) { return Poverty(candidates[index]); };
    const std::vector<int> order = dice.Order(candidates.size(), kRarestRank / 10, poverty);
    std::vector<bool> taken(candidates.size());
    // The opening is served first, so that a short list still starts small.
    for (const bool opening : {true, false}) {
        for (const int index : order) {
            const Candidate& candidate = candidates[index];
            const SizePlan& plan = PlanOf(candidate);
            auto& chosen = bySize[plan.letters];
            const std::size_t most = plan.opening + (opening ? 0 : plan.share * count / 100);
            if (left == 0 || taken[index] || chosen.size() >= most) continue;
            if (candidate.words.size() < plan.fewestWords || (opening && RepeatsLetter(candidate.letters))) continue;
            chosen.push_back(&candidate);
            taken[index] = true;
            --left;
        }
    }
    if (left > 0) throw ContentError(fmt::format("the common words give {} wheels, not {}", count - left, count));
    return bySize;
}

/// The order of play. The sizes' stretches overlap, so a large wheel is often followed by a smaller one.
std::vector<const Candidate*> Arrange(const std::map<std::size_t, std::vector<const Candidate*>>& bySize, Dice& dice) {
    std::vector<const Candidate*> list;
    std::vector<const Candidate*> rest;
    std::vector<long> places;
    for (const auto& [letters, chosen] : bySize) {
        const SizePlan& plan = kPlans[letters - kShortestWord];
        const auto opening = chosen.begin() + std::min(plan.opening, chosen.size());
        list.insert(list.end(), chosen.begin(), opening);

        const auto rank = [&](int index) { return opening[index]->rank; };
        const long others = chosen.end() - opening;
        long position = 0;
        for (const int index : dice.Order(others, kRarestRank, rank)) {
            rest.push_back(opening[index]);
            places.push_back(1000L * plan.from + 1000L * (plan.to - plan.from) * position++ / others);
        }
    }
    const auto place = [&](int index) { return places[index]; };
    for (const int index : dice.Order(rest.size(), 2000, place)) list.push_back(rest[index]);
    return list;
}

std::size_t AnswersWanted(int level, Dice& dice) {
    for (const auto& [lastLevel, answers] : kAnswerGrowth) {
        if (level <= lastLevel) return answers;
    }
    return kMostAnswers - dice.Below(5);
}

class WheelDresser {
public:
    WheelDresser(const CommonWords& common, Dice& dice) : common_(common), dice_(dice) {}

    Wheel Dress(const Candidate& candidate, int level) {
        Wheel wheel{candidate.letters, RankWords(candidate, level)};
        const std::size_t worthAsking = std::max(candidate.variety + 1, PlanOf(candidate).fewestWords);
        wheel.wanted = std::min({AnswersWanted(level, dice_), worthAsking, wheel.words.size()});
        for (std::size_t index = 0; index < wheel.wanted; ++index) {
            lastAsked_[wheel.words[index]] = level;
            ++timesAsked_[wheel.words[index]];
        }
        Scramble(wheel);
        return wheel;
    }

private:
    /// Common and long words come first; words asked for lately, twins of better words, and words that have been asked
    /// for often enough, last. Short words of common letters would otherwise turn up in one wheel of every few.
    Words RankWords(const Candidate& candidate, int level) {
        constexpr int kMostAsks = 15;
        constexpr int kRestLevels = 25;
        const auto cost = [&](int index) {
            const Word& word = candidate.words[index];
            const auto asked = lastAsked_.find(word);
            const int unrested = asked == lastAsked_.end() ? 0 : std::max(0, kRestLevels - (level - asked->second));
            const int whole = word.size() == candidate.letters.size() ? 100 * kRarestRank : 0;
            return common_.at(word) - 1200 * std::ssize(word) + 400 * unrested - whole;
        };
        Words words;
        Words later;
        for (const int index : dice_.Order(candidate.words.size(), 2500, cost)) {
            const Word& word = candidate.words[index];
            const bool twin = std::ranges::any_of(words, [&](const Word& better) { return Twins(better, word); });
            const auto asks = timesAsked_.find(word);
            const bool whole = word.size() == candidate.letters.size();
            const bool worn = !whole && asks != timesAsked_.end() && asks->second >= kMostAsks;
            (twin || worn ? later : words).push_back(word);
        }
        words.insert(words.end(), later.begin(), later.end());
        return words;
    }

    /// Three letters spell their word round the circle in any order; more nearly always have an order that does not.
    void Scramble(Wheel& wheel) {
        constexpr int kTries = 40;
        const auto givesAway = [&](const Word& word) {
            return word.size() == wheel.letters.size() && ReadsRoundWheel(wheel.letters, word);
        };
        for (int attempt = 0; attempt < 2 * kTries; ++attempt) {
            dice_.Shuffle(wheel.letters);
            if (attempt < kTries ? std::ranges::none_of(wheel.words, givesAway) : !givesAway(wheel.words[0])) return;
        }
    }

    const CommonWords& common_;
    Dice& dice_;
    std::unordered_map<Word, int> lastAsked_;
    std::unordered_map<Word, int> timesAsked_;
};

}  // namespace

std::vector<Wheel> MakeWheels(const CommonWords& common, int count, Dice& dice) {
    const std::vector<Candidate> candidates = FindCandidates(common);
    WheelDresser dresser(common, dice);
    std::vector<Wheel> wheels;
    for (const Candidate* candidate : Arrange(Select(candidates, count, dice), dice)) {
        wheels.push_back(dresser.Dress(*candidate, static_cast<int>(wheels.size()) + 1));
    }
    return wheels;
}

bool ReadsRoundWheel(const Word& letters, const Word& word) { return Nested(letters + letters, word); }

bool HasStarWord(int level, Dice& dice) { return level >= kFirstStarLevel && dice.Below(4) == 0; }

std::vector<std::string> ConnectLines(const std::vector<Wheel>& wheels, Dice& dice) {
    std::vector<std::string> lines;
    for (const Wheel& wheel : wheels) {
        Words answers(wheel.words.begin(), wheel.words.begin() + wheel.wanted);
        const bool starred = HasStarWord(static_cast<int>(lines.size()) + 1, dice);
        const Word star = starred ? answers[dice.Below(answers.size())] : Word();
        std::ranges::sort(answers, {}, [](const Word& word) { return std::pair(word.size(), WordView(word)); });
        lines.push_back(fmt::format("{}-{}-{}", ToUtf8(wheel.letters), JoinWords(answers, ";"), ToUtf8(star)));
    }
    return lines;
}

}  // namespace lexmoor::pack

#include "pack/words/BonusList.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace lexmoor::pack {
namespace {

/// The runs of three letters that a language's words have, with their starts and ends. Asking the speller about every
/// order of every wheel's letters would take minutes; these rule out most at a glance.
class LetterRuns {
public:
    void Learn(const Word& word) {
        for (std::size_t at = 0; at <= word.size(); ++at) runs_.insert(RunEndingAt(word, at));
    }

    /// The position of the first letter that cannot follow the ones before it (the length, if the word cannot end so).
    std::size_t FirstOddity(const Word& word) const {
        for (std::size_t at = 0; at <= word.size(); ++at) {
            if (!runs_.contains(RunEndingAt(word, at))) return at;
        }
        return Word::npos;
    }

private:
    static std::uint64_t RunEndingAt(const Word& word, std::size_t at) {
        const auto back = [&](std::size_t steps) -> std::uint64_t { return at < steps ? 0 : word[at - steps]; };
        return back(2) << 32 | back(1) << 16 | back(0);
    }

    std::unordered_set<std::uint64_t> runs_;
};

LetterRuns RunsOf(const Lexicon& lexicon) {
    LetterRuns runs;
    for (const Word& word : lexicon.dictionary.words) runs.Learn(word);
    for (const auto& [word, rank] : lexicon.common) runs.Learn(word);
    return runs;
}

/// The inflected forms with these letters, which the speller knows and the list of stems does not.
Words Inflections(const Lexicon& lexicon, const LetterRuns& runs, const WordSet& letterSets) {
    Words found;
    for (Word word : letterSets) {
        do {
            const std::size_t oddity = runs.FirstOddity(word);
            if (oddity == Word::npos && lexicon.dictionary.Accepts(word)) found.push_back(word);
            // Jump to the last order that starts with the same odd letters.
            if (oddity < word.size()) std::sort(word.begin() + oddity + 1, word.end(), std::greater());
        } while (std::ranges::next_permutation(word).found);
    }
    return found;
}

}  // namespace

Words LetterChoices(const Word& wheel) {
    const Word letters = LetterSet(wheel);
    Words choices;
    for (unsigned chosen = 0; chosen < 1U << letters.size(); ++chosen) {
        Word choice;
        for (std::size_t at = 0; at < letters.size(); ++at) {
            if (chosen >> at & 1) choice += letters[at];
        }
        if (choice.size() >= kShortestWord) choices.push_back(choice);
    }
    std::ranges::sort(choices);
    choices.erase(std::ranges::unique(choices).begin(), choices.end());
    return choices;
}

Words BonusList(const Lexicon& lexicon, const Words& wheels, const AskedWords& asked, std::size_t limit) {
    WordSet onWheels;
    for (const Word& wheel : wheels) {
        for (const Word& choice : LetterChoices(wheel)) onWheels.insert(choice);
    }

    enum Standing { kCommon, kOnAWheel, kOther, kFormOfARareWord };
    std::vector<std::tuple<Standing, std::size_t, Word>> ranked;
    const auto add = [&](const Word& word, Standing otherwise = kOther) {
        ranked.emplace_back(onWheels.contains(LetterSet(word)) ? kOnAWheel : otherwise, word.size(), word);
    };
    const auto addCommon = [&](const Word& word) { ranked.emplace_back(kCommon, word.size(), word); };
    for (const auto& [word, rank] : lexicon.common) addCommon(word);
    const LetterRuns runs = RunsOf(lexicon);
    // A rank list has everyday words that a list of words lacks, but also a few words garbled in its making (LNGEN for
    // LENGEN). A speller tells them apart, and without one so do runs of letters that the language never writes.
    for (const Word& word : lexicon.everyday) {
        const bool sound =
            lexicon.dictionary.speller ? lexicon.dictionary.Accepts(word) : runs.FirstOddity(word) == Word::npos;
        if (sound) addCommon(word);
    }
    for (const AskedWord& word : asked) addCommon(word.word);
    for (const Word& word : lexicon.dictionary.words) add(word);
    // The plurals and inflections of everyday words stand with the headwords, shortest first, and the forms of rare
    // words come after them all.
    for (const auto& [stem, forms] : lexicon.dictionary.forms) {
        const bool common = lexicon.common.contains(stem) || lexicon.everyday.contains(stem);
        for (const Word& form : forms) add(form, common || form == stem ? kOther : kFormOfARareWord);
    }
    if (lexicon.dictionary.speller) {
        for (const Word& word : Inflections(lexicon, runs, onWheels)) add(word);
    }
    std::ranges::sort(ranked);

    Words list;
    WordSet taken;
    for (const auto& [standing, length, word] : ranked) {
        if (list.size() == limit) break;
        if (!lexicon.rules.blocked.Holds(word) && taken.insert(word).second) list.push_back(word);
    }

    std::string faults;
    for (const AskedWord& word : asked) {
        if (taken.contains(word.word)) continue;
        const bool blocked = lexicon.rules.blocked.Holds(word.word);
        faults += fmt::format("\n{}: \"{}\" is asked for but {}", word.where, ToUtf8(word.word),
                              blocked ? "blocked" : "not a bonus word");
    }
    if (!faults.empty()) throw ContentError("the bonus list lacks words that levels ask for:" + faults);
    return list;
}

}  // namespace lexmoor::pack

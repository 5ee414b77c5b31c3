#include "pack/words/Meanings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace lexmoor::pack {
namespace {

constexpr std::size_t kSensesPerClass = 2;
constexpr std::string_view kLabels[] = {"noun", "verb", "adjective", "adverb"};

/// Many coarse senses carry no usage mark, but their definitions give them away.
constexpr std::string_view kCoarseSigns[] = {"offensive term",
                                             "offensive name",
                                             "derogatory",
                                             "disparaging",
                                             "slur",
                                             "obscene",
                                             "vulgar",
                                             "slang",
                                             "street name",
                                             "sexual",
                                             "intercourse",
                                             "prostitut",
                                             "genital",
                                             "promiscuous",
                                             "amorous",
                                             "urinat",
                                             "stupid",
                                             "despicable",
                                             "contemptible",
                                             "aggressive woman",
                                             "especially a woman"};

/// When a word for a thing or an animal is also used of people, these show that it is meant as an insult.
constexpr std::string_view kInsultSigns[] = {
    "woman",  "girl",       "informal", "unattractive", "ugly",    "foolish", "silly",     "unpleasant",
    "mental", "effeminate", " fat ",    "obese",        "elderly", " old ",   "deform",    "Black",
    "Negro",  "Jew",        "descent",  "ancestry",     " race",   "skin",    "primitive", "uncivilized"};

bool IsOffensive(const WordNet::Sense& sense, bool mainSense, const WordFilter& blocked) {
    const auto shows = [&](std::string_view sign) { return sense.definition.find(sign) != sign.npos; };
    if (sense.coarse || std::ranges::any_of(kCoarseSigns, shows) || blocked.HoldsAnyOf(ToText(sense.definition))) {
        return true;
    }
    // A rude synonym betrays a side sense, but does not spoil what a word mainly means: a rooster is still a bird.
    const auto isBlocked = [&](std::string_view synonym) { return blocked.Holds(ToUpper(ToText(synonym))); };
    const bool insult = sense.person && std::ranges::any_of(kInsultSigns, shows);
    return !mainSense && (insult || std::ranges::any_of(sense.synonyms, isBlocked));
}

struct Choice {
    Meaning meaning;
    int attested = 0;
};

Choice Choose(const std::string& word, const WordNet::Entry& entry, bool names, const WordFilter& blocked) {
    const std::string written = names ? static_cast<char>(std::toupper(word[0])) + word.substr(1) : word;
    Choice choice{.attested = entry.attested};
    auto& definitions = choice.meaning.definitions;
    for (const WordNet::Sense& sense : entry.senses) {
        if (std::ranges::count(sense.synonyms, written) == 0 ||
            IsOffensive(sense, &sense == entry.senses.data(), blocked))
            continue;
        if (definitions.size() < kSensesPerClass && !sense.definition.empty()) definitions.push_back(sense.definition);
    }
    return choice;
}

std::vector<Meaning> Collect(const std::string& word, bool names, const WordNet& wordNet, const WordFilter& blocked) {
    std::vector<Choice> choices;
    for (const WordNet::WordClass wordClass : WordNet::kWordClasses) {
        Choice best = Choose(word, wordNet.Look(word, wordClass), names, blocked);
        for (const std::string& base : wordNet.BaseForms(word, wordClass)) {
            const Choice inflected = Choose(base, wordNet.Look(base, wordClass), names, blocked);
            if (inflected.meaning.definitions.empty()) continue;
            // "Eyes" has a sense of its own, but a rare one; "news" has nothing to do with "new".
            if (best.meaning.definitions.empty() || inflected.attested > 2 * best.attested) best = inflected;
            break;
        }
        best.meaning.partOfSpeech = kLabels[static_cast<int>(wordClass)];
        if (!best.meaning.definitions.empty()) choices.push_back(best);
    }
    std::ranges::stable_sort(choices, std::greater(), &Choice::attested);

    std::vector<Meaning> meanings;
    for (const Choice& choice : choices) meanings.push_back(choice.meaning);
    return meanings;
}

}  // namespace

std::vector<Meaning> MeaningsOf(const std::string& word, const WordNet& wordNet, const WordFilter& blocked) {
    // People and places count only for a word that is nothing else: "paris" is a city, but "frost" is not a poet.
    const auto ordinary = Collect(word, false, wordNet, blocked);
    return ordinary.empty() ? Collect(word, true, wordNet, blocked) : ordinary;
}

std::string MeaningsDocument(const std::set<Word>& words, const WordNet& wordNet, const WordFilter& blocked) {
    auto items = nlohmann::json::array();
    for (const Word& word : words) {
        const std::string key = ToUtf8(ToLower(word));
        auto classes = nlohmann::json::array();
        for (const Meaning& meaning : MeaningsOf(key, wordNet, blocked)) {
            classes.push_back({{"PartOfSpeech", meaning.partOfSpeech}, {"MeaningList", meaning.definitions}});
        }
        if (!classes.empty()) items.push_back({{"Word", key}, {"PartOfSpeechMeanings", std::move(classes)}});
    }
    return nlohmann::json{{"meaningItems", std::move(items)}}.dump();
}

}  // namespace lexmoor::pack

#include "pack/words/Meanings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <tuple>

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

/// Words of the block list that a definition uses in their plain sense: the horny plate of a nail, the blood that a
/// mosquito sucks, cattle of either sex.
constexpr std::u16string_view kPlainInDefinitions[] = {u"SEX", u"SEXES", u"SUCK", u"SUCKS", u"HORNY"};

/// A sign counts where a word starts with it: "sexual" gives a sense away, "asexual" does not.
bool Shows(std::string_view definition, std::string_view sign) {
    for (auto at = definition.find(sign); at != sign.npos; at = definition.find(sign, at + 1)) {
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(definition[at - 1]))) return true;
    }
    return false;
}

bool HoldsBlockedWord(std::string_view definition, const WordFilter& blocked) {
    return std::ranges::any_of(WordsOf(ToText(definition)), [&](const Word& written) {
        const Word word = ToUpper(written);
        return blocked.Holds(word) && std::ranges::find(kPlainInDefinitions, word) == std::end(kPlainInDefinitions);
    });
}

bool IsOffensive(const WordNet::Sense& sense, bool mainSense, const WordFilter& blocked) {
    const auto shows = [&](std::string_view sign) { return Shows(sense.definition, sign); };
    if (sense.coarse || std::ranges::any_of(kCoarseSigns, shows) || HoldsBlockedWord(sense.definition, blocked)) {
        return true;
    }
    // A rude synonym betrays a side sense, but does not spoil what a word mainly means: a rooster is still a bird.
    const auto isBlocked = [&](std::string_view synonym) { return blocked.Holds(ToUpper(ToText(synonym))); };
    const bool insult = sense.person && std::ranges::any_of(kInsultSigns, shows);
    return !mainSense && (insult || std::ranges::any_of(sense.synonyms, isBlocked));
}

struct Choice {
    WordNet::WordClass wordClass;
    WordNet::Entry entry;
    /// Those of its senses that may be shown, in order.
    std::vector<std::size_t> shown;
};

std::string Capitalised(const std::string& word) { return static_cast<char>(std::toupper(word[0])) + word.substr(1); }

Choice Choose(const std::string& word, WordNet::WordClass wordClass, bool names, const WordNet& wordNet,
              const WordFilter& blocked) {
    const std::string written = names ? Capitalised(word) : word;
    Choice choice{wordClass, wordNet.Look(word, wordClass)};
    const auto& senses = choice.entry.senses;
    for (std::size_t index = 0; index < senses.size(); ++index) {
        const WordNet::Sense& sense = senses[index];
        if (std::ranges::count(sense.synonyms, written) > 0 && !sense.definition.empty() &&
            !IsOffensive(sense, index == 0, blocked)) {
            choice.shown.push_back(index);
        }
    }
    // "Rhine" is a river before it is a parapsychologist.
    if (names) std::ranges::stable_partition(choice.shown, [&](std::size_t index) { return !senses[index].person; });
    return choice;
}

std::vector<Choice> Collect(const std::string& word, bool names, const WordNet& wordNet, const WordFilter& blocked) {
    std::vector<Choice> choices;
    for (const WordNet::WordClass wordClass : WordNet::kWordClasses) {
        Choice best = Choose(word, wordClass, names, wordNet, blocked);
        for (const std::string& base : wordNet.BaseForms(word, wordClass)) {
            Choice inflected = Choose(base, wordClass, names, wordNet, blocked);
            if (inflected.shown.empty()) continue;
            // "Eyes" has a sense of its own, but a rare one; "news" has nothing to do with "new".
            if (best.shown.empty() || inflected.entry.attested > 2 * best.entry.attested) best = std::move(inflected);
            break;
        }
        if (!best.shown.empty()) choices.push_back(std::move(best));
    }
    std::ranges::stable_sort(choices, std::greater(), [](const Choice& choice) { return choice.entry.attested; });
    return choices;
}

/// Puts the sense that the kin mean first, with its class; one that is near none of them moves nothing. The kin speak
/// in the class that most of them are in, where the word has senses. Among its senses there, closeness to the kin is
/// weighed against how often the word is met in each: a company in business is a firm, not a visitor,
/// though the visitor lies nearer to the rest, but a nut among fasteners is the one on a bolt.
void PutMeantFirst(std::vector<Choice>& choices, const Nearness::Kin& kin, Nearness& nearness) {
    std::map<WordNet::WordClass, int> votes;
    for (const Nearness::Neighbour& neighbour : kin) {
        if (std::ranges::any_of(choices, [&](const Choice& choice) { return choice.wordClass == neighbour.wordClass; }))
            ++votes[neighbour.wordClass];
    }
    if (votes.empty()) return;
    const auto spoken = std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; });
    const auto chosen = std::ranges::find(choices, spoken->first, &Choice::wordClass);
    const auto bestChoice = static_cast<std::size_t>(chosen - choices.begin());

    // A sense near none of the kin still has a little weight, so that a sense met far more often can win.
    constexpr double kFloor = 1e-3;
    double best = 0;
    bool near = false;
    std::size_t bestShown = 0;
    for (std::size_t s = 0; s < chosen->shown.size(); ++s) {
        const auto& sense = chosen->entry.senses[chosen->shown[s]];
        const double closeness = nearness.Of(chosen->wordClass, sense, kin) / spoken->second;
        near = near || closeness > 0;
        const double weight = (closeness + kFloor) * std::sqrt(sense.tagged + 1.0);
        if (weight > best) std::tie(best, bestShown) = std::tuple(weight, s);
    }
    if (!near) return;
    auto& shown = chosen->shown;
    std::rotate(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(bestShown),
                shown.begin() + static_cast<std::ptrdiff_t>(bestShown) + 1);
    std::rotate(choices.begin(), choices.begin() + static_cast<std::ptrdiff_t>(bestChoice),
                choices.begin() + static_cast<std::ptrdiff_t>(bestChoice) + 1);
}

/// The sense of the word or of a base form of it, a name's too, whose definition holds `meant`: what an editor has read
/// and chosen is shown, though a heuristic would hide it, unless the dictionary marks it coarse. It comes first, and
/// the other senses of its entry follow, with the word's names last.
std::optional<Choice> FindMeant(const std::string& word, std::string_view meant, const WordNet& wordNet) {
    for (const WordNet::WordClass wordClass : WordNet::kWordClasses) {
        std::vector<std::string> forms = {word};
        std::ranges::copy(wordNet.BaseForms(word, wordClass), std::back_inserter(forms));
        for (const std::string& form : forms) {
            Choice choice{wordClass, wordNet.Look(form, wordClass)};
            const auto& senses = choice.entry.senses;
            std::optional<std::size_t> found;
            for (std::size_t index = 0; index < senses.size(); ++index) {
                const WordNet::Sense& sense = senses[index];
                const auto written = std::ranges::any_of(sense.synonyms, [&](std::string_view synonym) {
                    return synonym == form || synonym == Capitalised(form) || synonym == ToUtf8(ToUpper(ToText(form)));
                });
                if (!written || sense.definition.empty() || sense.coarse) continue;
                if (!found && sense.definition.find(meant) != meant.npos) found = index;
                choice.shown.push_back(index);
            }
            if (!found) continue;
            std::ranges::stable_partition(choice.shown, [&](std::size_t index) { return !senses[index].person; });
            std::erase(choice.shown, *found);
            choice.shown.insert(choice.shown.begin(), *found);
            return choice;
        }
    }
    return std::nullopt;
}

/// Puts the first shown sense whose definition holds `meant` first, with its class; false if there is none.
bool PutFirst(std::vector<Choice>& choices, std::string_view meant) {
    for (auto choice = choices.begin(); choice != choices.end(); ++choice) {
        auto& shown = choice->shown;
        const auto sense = std::ranges::find_if(
            shown, [&](std::size_t index) { return choice->entry.senses[index].definition.find(meant) != meant.npos; });
        if (sense == shown.end()) continue;
        std::rotate(shown.begin(), sense, sense + 1);
        std::rotate(choices.begin(), choice, choice + 1);
        return true;
    }
    return false;
}

}  // namespace

Nearness::Nearness(const WordNet& wordNet) : wordNet_(wordNet) {}

const Nearness::Steps& Nearness::Broader(WordNet::WordClass wordClass, std::size_t id) {
    const Key key{wordClass, id};
    if (const auto known = broader_.find(key); known != broader_.end()) return known->second;
    Steps steps = {{id, 0}};
    std::vector<std::size_t> reached = {id};
    for (std::size_t at = 0; at < reached.size(); ++at) {
        const int step = steps.at(reached[at]) + 1;
        for (const std::size_t broader : wordNet_.At(wordClass, reached[at]).broader) {
            if (steps.emplace(broader, step).second) reached.push_back(broader);
        }
    }
    return broader_.emplace(key, std::move(steps)).first->second;
}

std::optional<std::size_t> Nearness::MainSense(const Neighbour& neighbour) {
    const auto key = std::pair(neighbour.wordClass, neighbour.word);
    if (const auto known = mainSenses_.find(key); known != mainSenses_.end()) return known->second;
    WordNet::Entry entry = wordNet_.Look(neighbour.word, neighbour.wordClass);
    for (const std::string& base : wordNet_.BaseForms(neighbour.word, neighbour.wordClass)) {
        if (!entry.senses.empty()) break;
        entry = wordNet_.Look(base, neighbour.wordClass);
    }
    return mainSenses_[key] = entry.senses.empty() ? std::nullopt : std::optional(entry.senses[0].id);
}

double Nearness::Of(WordNet::WordClass wordClass, const WordNet::Sense& sense, const Kin& kin) {
    const Steps& ours = Broader(wordClass, sense.id);
    double nearness = 0;
    for (const Neighbour& neighbour : kin) {
        if (neighbour.wordClass != wordClass) continue;
        const std::optional<std::size_t> theirs = MainSense(neighbour);
        if (!theirs || *theirs == sense.id) continue;
        int fewest = -1;
        for (const auto& [broader, step] : Broader(wordClass, *theirs)) {
            const auto shared = ours.find(broader);
            if (shared != ours.end() && (fewest < 0 || shared->second + step < fewest)) fewest = shared->second + step;
        }
        if (fewest >= 0) nearness += std::ldexp(1.0, -fewest);
    }
    return nearness;
}

std::vector<Meaning> MeaningsOf(const std::string& word, const WordNet& wordNet, const WordFilter& blocked,
                                Nearness* nearness, const Nearness::Kin& kin, std::string_view meant) {
    // People and places count only for a word that is nothing else: "paris" is a city, but "frost" is not a poet.
    std::vector<Choice> choices = Collect(word, false, wordNet, blocked);
    if (choices.empty()) choices = Collect(word, true, wordNet, blocked);
    if (nearness && !kin.empty()) PutMeantFirst(choices, kin, *nearness);
    if (!meant.empty() && !PutFirst(choices, meant)) {
        std::optional<Choice> found = FindMeant(word, meant, wordNet);
        if (!found) return {};
        std::erase_if(choices, [&](const Choice& choice) { return choice.wordClass == found->wordClass; });
        choices.insert(choices.begin(), std::move(*found));
    }

    std::vector<Meaning> meanings;
    for (const Choice& choice : choices) {
        Meaning& meaning = meanings.emplace_back(kLabels[static_cast<int>(choice.wordClass)]);
        for (std::size_t index = 0; index < std::min(choice.shown.size(), kSensesPerClass); ++index) {
            meaning.definitions.push_back(choice.entry.senses[choice.shown[index]].definition);
        }
    }
    return meanings;
}

MeantSenses MeantSenses::Read(SourceFile file) {
    MeantSenses meant;
    for (const SourceFile::Line& line : file.Lines()) {
        const auto halves = file.Cut(line, ':');
        if (!halves) continue;
        if (halves->rest.empty()) file.Refuse(line, "names no words of the sense meant");
        const Word word = ToUpper(ToText(halves->head));
        if (!meant.senses.emplace(word, Sense{std::string(halves->rest), line.number}).second)
            file.Refuse(line, "names the word again");
    }
    file.Finish();
    meant.name = file.Name();
    return meant;
}

std::string MeaningsDocument(const std::set<Word>& words, const std::vector<Theme>& themes, const WordNet& wordNet,
                             const WordFilter& blocked, const MeantSenses& meant) {
    // A theme speaks in the class that most of its words are used in most, and each word means what the others do.
    Nearness nearness(wordNet);
    std::map<Word, Nearness::Kin> kin;
    for (const Theme& theme : themes) {
        std::map<WordNet::WordClass, int> votes;
        // As written: KNITTING and FISHING are hobbies, whatever their verbs are used for.
        for (const Word& word : theme.words) {
            std::optional<std::pair<int, WordNet::WordClass>> most;
            for (const WordNet::WordClass wordClass : WordNet::kWordClasses) {
                const WordNet::Entry entry = wordNet.Look(ToUtf8(ToLower(word)), wordClass);
                if (!entry.senses.empty() && (!most || entry.attested > most->first))
                    most = {entry.attested, wordClass};
            }
            if (most) ++votes[most->second];
        }
        if (votes.empty()) continue;
        const auto wordClass = std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; })->first;
        for (const Word& word : theme.words) {
            Nearness::Kin& others = kin[word];
            for (const Word& other : theme.words) {
                const Nearness::Neighbour neighbour{wordClass, ToUtf8(ToLower(other))};
                if (other != word && std::ranges::find(others, neighbour) == others.end()) others.push_back(neighbour);
            }
        }
    }
    std::vector<std::string> faults;
    for (const auto& [word, sense] : meant.senses) {
        if (!words.contains(word))
            faults.push_back(fmt::format("{}:{}: {} is not a word of the game", meant.name, sense.line, ToUtf8(word)));
    }
    auto items = nlohmann::json::array();
    for (const Word& word : words) {
        const std::string key = ToUtf8(ToLower(word));
        const auto others = kin.find(word);
        const auto told = meant.senses.find(word);
        const std::string_view fragment = told == meant.senses.end() ? std::string_view() : told->second.words;
        if (fragment == MeantSenses::kNone) continue;
        auto classes = nlohmann::json::array();
        const auto meanings = MeaningsOf(key, wordNet, blocked, &nearness,
                                         others == kin.end() ? Nearness::Kin{} : others->second, fragment);
        if (meanings.empty() && !fragment.empty()) {
            faults.push_back(fmt::format("{}:{}: no sense of {} that may be shown reads \"{}\"", meant.name,
                                         told->second.line, ToUtf8(word), fragment));
        }
        for (const Meaning& meaning : meanings) {
            classes.push_back({{"PartOfSpeech", meaning.partOfSpeech}, {"MeaningList", meaning.definitions}});
        }
        if (!classes.empty()) items.push_back({{"Word", key}, {"PartOfSpeechMeanings", std::move(classes)}});
    }
    if (!faults.empty()) throw ContentError(JoinLines(faults));
    return nlohmann::json{{"meaningItems", std::move(items)}}.dump();
}

}  // namespace lexmoor::pack

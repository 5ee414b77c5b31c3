#include "pack/words/Lexicon.h"

#include <fmt/format.h>

namespace lexmoor::pack {
namespace {

constexpr int kEverydayRank = 1000;
constexpr int kPlainThemeRank = 2000;
constexpr int kKnownRank = 4000;
constexpr int kPluralRank = 6000;
/// A word this high in a rank list is there on its own merit, even if it also is a name somewhere.
constexpr int kSurelyOrdinaryRank = 400;

int RankOf(const Theme& theme) { return theme.plain ? kPlainThemeRank : kKnownRank; }

void Admit(Lexicon& lexicon, const Word& word, int rank) {
    if (!lexicon.rules.MayBeTarget(word) || !lexicon.dictionary.Accepts(word)) return;
    int& known = lexicon.common.try_emplace(word, rank).first->second;
    known = std::min(known, rank);
}

WordSet Scowl(const Path& sources, std::string_view kind, std::initializer_list<int> sizes) {
    WordSet words;
    for (const int size : sizes) {
        for (const Word& entry : ScowlList(sources, kind, size)) words.insert(ToUpper(entry));
    }
    return words;
}

/// SCOWL's two smallest sizes are common but bookish: they lack ANT, BEE and FOX. Our own words fill that gap.
void AdmitEnglish(Lexicon& lexicon, const Folders& folders) {
    for (const Word& word : Scowl(folders.sources, "words", {10})) Admit(lexicon, word, kEverydayRank);
    for (const Word& word : Scowl(folders.sources, "words", {20})) Admit(lexicon, word, kKnownRank);

    const WordFilter familiar(SourceFile::ReadIfPresent(folders.Of(lexicon.rules.language, "familiar.txt")));
    const WordSet middling = Scowl(folders.sources, "words", {20, 35});
    WordSet themed;
    for (const Theme& theme : lexicon.themes) {
        themed.insert(theme.words.begin(), theme.words.end());
        for (const Word& word : theme.words) {
            if (middling.contains(word)) Admit(lexicon, word, RankOf(theme));
        }
    }
    for (const Word& word : middling) {
        if (familiar.Holds(word)) Admit(lexicon, word, kKnownRank);
    }

    // SCOWL pluralises anything ("hims", "mads"), so only the words we chose, mostly things, bring their plurals.
    for (const Word& word : middling) {
        const Word singular = word.substr(0, word.size() - 1);
        const bool chosen = themed.contains(singular) || familiar.Holds(singular);
        if (word.ends_with(u'S') && chosen && lexicon.common.contains(singular)) {
            Admit(lexicon, word, kPluralRank);
        }
    }
}

void RestoreDots(Lexicon& lexicon, const WordSet& written);

/// The rank lists come from film subtitles and newspapers, so they are full of English names and words.
void AdmitRanked(Lexicon& lexicon, const Folders& folders) {
    const Language& language = lexicon.rules.language;
    WordSet suspects = Scowl(folders.sources, "upper", {10, 35, 40, 50});
    suspects.merge(Scowl(folders.sources, "proper-names", {35, 40, 50}));
    suspects.merge(StockBlockList(folders.sources, LanguageOf(LanguageType::EN)));
    const WordSet english = Scowl(folders.sources, "words", {10, 20, 35, 40, 50});

    const std::string list =
        toolkit::ReadFile(folders.sources / fmt::format("common-words/build/resources/{}.txt", language.rankList));
    int rank = 0;
    WordSet ranked;
    for (const std::string_view line : Fields(list, "\n")) {
        const Word word = ToUpper(SpeltAsPlayed(ToText(line), language));
        const bool ordinary = ++rank < kSurelyOrdinaryRank || !suspects.contains(word);
        if (ordinary) Admit(lexicon, word, rank);
        // A dictionary lacks some everyday words (Italian GUANTO), and knows few of the forms the speller builds.
        const bool known = lexicon.dictionary.Accepts(word) || !english.contains(word);
        if (ordinary && known && lexicon.rules.IsWellFormed(word) && !lexicon.rules.blocked.Holds(word)) {
            lexicon.everyday.insert(word);
        }
        ranked.insert(word);
    }

    for (const Theme& theme : lexicon.themes) {
        for (const Word& word : theme.words) {
            // A German noun that only takes an S looks like a name in the dictionary.
            const bool noun = language.Code() == "de" && theme.plain && lexicon.dictionary.names.contains(word);
            if (noun && !suspects.contains(word)) lexicon.dictionary.words.insert(word);
            Admit(lexicon, word, RankOf(theme));
            ranked.insert(word);
        }
    }
    RestoreDots(lexicon, ranked);
}

/// Russian print often leaves the dots off Ё, and so do the rank list and the speller at times (ЛЕД beside ЛЁД). A word
/// that is also written with Ё, in the rank list, the themes or the dictionary, is asked for so, as the levels write
/// it.
void RestoreDots(Lexicon& lexicon, const WordSet& written) {
    if (!lexicon.rules.language.Spells(u"Ё")) return;
    CommonWords respelt;
    for (const auto& [word, rank] : lexicon.common) {
        Word dotted = word;
        for (std::size_t at = word.find(u'Е'); at != Word::npos; at = word.find(u'Е', at + 1)) {
            Word candidate = word;
            candidate[at] = u'Ё';
            if (written.contains(candidate) || lexicon.dictionary.words.contains(candidate)) dotted = candidate;
        }
        int& known = respelt.try_emplace(dotted, rank).first->second;
        known = std::min(known, rank);
    }
    lexicon.common = std::move(respelt);
}

}  // namespace

Lexicon Lexicon::Load(const Folders& folders, const Language& language) {
    const Language& played = language.Played();
    Lexicon lexicon{WordRules::Load(folders, played)};
    lexicon.themes = LoadThemes(folders, played, lexicon.rules);
    lexicon.dictionary = Dictionary::Load(folders.sources, lexicon.rules);
    (played.IsEnglish() ? AdmitEnglish : AdmitRanked)(lexicon, folders);
    return lexicon;
}

CommonWords Lexicon::WheelWords() const {
    const bool ranked = !rules.language.IsEnglish();
    WordSet plain;
    WordSet ours;
    for (const Theme& theme : themes) {
        ours.insert(theme.words.begin(), theme.words.end());
        if (theme.plain) plain.insert(theme.words.begin(), theme.words.end());
    }
    CommonWords chosen;
    for (const auto& [word, rank] : common) {
        // Out of its theme, a short word such as ARE (a measure of land) is one that few would name.
        const bool everyday = !ranked || this->everyday.contains(word) || plain.contains(word) ||
                              (word.size() > kShortestWord && ours.contains(word));
        const bool headword = ours.contains(word) ||
                              (dictionary.speller ? dictionary.words.contains(word) : !dictionary.IsInflected(word));
        if (everyday && headword) chosen.emplace(word, rank);
    }
    return chosen;
}

std::string Lexicon::SpellingReport() const {
    std::string report;
    for (const Theme& theme : themes) {
        Words unknown = theme.words;
        std::erase_if(unknown, [&](const Word& w) { return dictionary.Accepts(w) || dictionary.AcceptsAsName(w); });
        if (unknown.empty()) continue;
        report += fmt::format("{}/themes.txt:{}: {}: not in the dictionary: {}\n", rules.language.Code(), theme.line,
                              theme.title, JoinWords(unknown, " "));
    }
    return report;
}

}  // namespace lexmoor::pack

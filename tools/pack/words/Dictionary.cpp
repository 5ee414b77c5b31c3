#include "pack/words/Dictionary.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "pack/core/Inflate.h"
#include "pack/words/Affixes.h"

namespace lexmoor::pack {
namespace {

using toolkit::ReadFile;

/// Larger sizes hold words that few players would believe.
constexpr int kScowlSizes[] = {10, 20, 35, 40, 50, 55, 60};

struct Packages {
    /// One word a line.
    std::string_view list;
    bool latin1 = false;
    std::string_view hunspell;
    /// A speller whose stems and affixes give the forms that the list lacks, where the list is the dictionary.
    std::string_view forms;
    /// A speller that only tells a stem from a form built of another stem, where `list` is the dictionary. Only where
    /// its stems are the headwords: others build a headword from a homograph (Italian COSA of COSO, German DAS of DA).
    std::string_view stems;
    /// How many affixes a form may take. Arabic stacks them into millions of rare forms; Hungarian's rules are too
    /// many to expand in a build, and its speller finds the forms that a wheel spells.
    int affixes = 2;
};

const std::map<std::string_view, Packages> kPackages = {
    {"de", {"wngerman/usr/share/dict/ngerman", false, "", "hunspell-de-de/usr/share/hunspell/de_DE"}},
    {"fr", {"wfrench/usr/share/dict/french"}},
    {"es", {"wspanish/usr/share/dict/spanish", false, "hunspell-es/usr/share/hunspell/es_ES"}},
    {"it", {"witalian/usr/share/dict/italian"}},
    {"nl", {"wdutch/usr/share/dict/dutch"}},
    {"da", {"wdanish/usr/share/dict/danish"}},
    {"pt", {"wbrazilian/usr/share/dict/brazilian"}},
    {"pl", {.list = "wpolish/usr/share/dict/polish", .stems = "hunspell-pl/usr/share/hunspell/pl_PL"}},
    {"se", {"wswedish/usr/share/dict/swedish", true}},
    {"no", {"wnorwegian/usr/share/dict/bokmaal", true}},
    {"cs", {.hunspell = "hunspell-cs/usr/share/hunspell/cs_CZ"}},
    {"hu", {.hunspell = "hunspell-hu/usr/share/hunspell/hu_HU", .affixes = 0}},
    {"ru", {.hunspell = "hunspell-ru/usr/share/hunspell/ru_RU"}},
    {"ar", {.hunspell = "hunspell-ar/usr/share/hunspell/ar", .affixes = 1}},
};

Word FromLatin1(std::string_view text) {
    Word word;
    for (const unsigned char byte : text) word.push_back(byte);
    return word;
}

/// Aspell's word list: each entry is a control byte, the length it shares with the entry before, then its own ending.
std::vector<std::string> ExpandPrefixList(std::string_view packed) {
    constexpr unsigned char kLongPrefix = 30;
    constexpr unsigned char kEnd = 31;
    std::vector<std::string> entries;
    std::string entry;
    for (std::size_t at = 1; at < packed.size() && packed[at] != kEnd;) {
        std::size_t shared = static_cast<unsigned char>(packed[at++]);
        if (shared == kLongPrefix) shared += static_cast<unsigned char>(packed.at(at++));
        entry.resize(shared);
        while (at < packed.size() && static_cast<unsigned char>(packed[at]) > kEnd) entry += packed[at++];
        entries.push_back(entry);
    }
    return entries;
}

class Loader {
public:
    Loader(const Path& sources, const WordRules& rules) : sources_(sources), rules_(rules) {}

    Dictionary Load() && {
        const std::string_view code = rules_.language.Code();
        if (code == "en") {
            AddEnglish();
        } else if (code == "fi") {
            dictionary_.speller = OpenVoikko(sources_ / "voikko-fi/usr/lib/voikko");
            AddHeadwords(sources_ / "dict-freedict-fin-eng/usr/share/dictd/freedict-fin-eng.index");
        } else if (code == "hi") {
            const std::string list = Inflate(ReadFile(sources_ / "aspell-hi/usr/share/aspell/hi.cwl.gz"));
            for (const std::string& entry : ExpandPrefixList(list)) Add(ToText(entry));
        } else {
            AddPackages(kPackages.at(code));
        }
        if (code == "de") TellNounsFromNames();
        if (Dictionary::BuildsForms(rules_.language)) {
            const Packages& packages = kPackages.at(code);
            const std::string_view forms = packages.hunspell.empty() ? packages.forms : packages.hunspell;
            // A second dictionary only adds to the list, which serves alone where it is missing.
            const bool extra = packages.hunspell.empty();
            const Path file = sources_ / forms;
            if (!extra || std::filesystem::exists(file.string() + ".dic")) {
                AddForms(Affixes::Load(file, packages.affixes > 1));
            } else {
                fmt::print(stderr, "warning: {}.dic is missing, so the {} list holds no inflected forms\n",
                           file.string(), code);
            }
        }
        return std::move(dictionary_);
    }

private:
    void Add(const Word& written) {
        const Word entry = SpeltAsPlayed(written, rules_.language);
        if (!entry.empty() && IsCapital(entry[0])) capitalised_.push_back(ToUpper(entry));
        if (entry.empty() || entry.size() > kLongestWord) return;
        const bool abbreviation = std::any_of(entry.begin() + 1, entry.end(), IsCapital);
        const Word word = ToUpper(entry);
        if (abbreviation || !rules_.IsWellFormed(word)) return;
        (IsCapital(entry[0]) ? dictionary_.names : dictionary_.words).insert(word);
    }

    void AddEnglish() {
        for (const int size : kScowlSizes) {
            for (const std::string_view kind : {"words", "upper", "proper-names"}) {
                for (const Word& entry : ScowlList(sources_, kind, size)) Add(entry);
            }
        }
    }

    void AddPackages(const Packages& packages) {
        if (!packages.list.empty()) {
            const std::string list = ReadFile(sources_ / packages.list);
            for (const auto line : Fields(list, "\n")) Add(packages.latin1 ? FromLatin1(line) : ToText(line));
        }
        if (!packages.hunspell.empty()) {
            dictionary_.speller = OpenHunspell(sources_ / packages.hunspell);
            AddHeadwords(sources_ / fmt::format("{}.dic", packages.hunspell));
        }
        if (!packages.stems.empty()) dictionary_.stemmer = OpenHunspellStemmer(sources_ / packages.stems);
    }

    /// Takes the first field of each line, if the speller agrees: some stems exist only to take an ending.
    void AddHeadwords(const Path& file) {
        const std::string text = ReadFile(file);
        for (const std::string_view line : Fields(text, "\n")) {
            const std::string head(line.substr(0, line.find_first_of("/\t")));
            const Word entry = ToText(head);
            if (entry.size() <= kLongestWord && dictionary_.speller(head)) Add(entry);
        }
    }

    /// A stem with a capital is a name, unless German writes it so as a noun: a noun in the list, or one that takes an
    /// ending other than S (a name takes only that).
    void AddForms(const Affixes& affixes) {
        const bool nouns = rules_.language.Code() == "de";
        affixes.ForEachStem([&](const Word& written, const Words& forms) {
            const Word stem = ToUpper(SpeltAsPlayed(written, rules_.language));
            if (stem.empty() || rules_.blocked.Holds(stem)) return;
            const auto noun = [&] {
                if (dictionary_.words.contains(stem)) return true;
                return std::ranges::any_of(forms, [&](const Word& form) {
                    return form.size() > written.size() && form != written + u's' && form.starts_with(written);
                });
            };
            if (IsCapital(written[0]) && !(nouns && noun())) return;
            Words kept;
            for (const Word& form : forms) {
                const Word word = ToUpper(SpeltAsPlayed(form, rules_.language));
                if (rules_.IsWellFormed(word) && !rules_.blocked.Holds(word)) kept.push_back(word);
            }
            std::ranges::sort(kept);
            kept.erase(std::ranges::unique(kept).begin(), kept.end());
            if (!kept.empty()) dictionary_.forms.push_back({stem, std::move(kept)});
        });
    }

    /// German writes both with a capital. A name takes no ending other than S, and seldom ends a compound, where a
    /// noun often does: KUCHEN in APFELKUCHEN, HAMMER in HOLZHAMMER. Each form of a noun counts, as the list has them.
    void TellNounsFromNames() {
        constexpr std::size_t kShortestPart = 3;
        const WordSet& names = dictionary_.names;
        const WordSet all(capitalised_.begin(), capitalised_.end());
        const auto known = [&](const Word& part) {
            return part.size() >= kShortestPart && (all.contains(part) || dictionary_.words.contains(part));
        };
        WordSet nouns;
        for (const Word& word : names) {
            for (const WordView ending : {u"E", u"N", u"EN", u"ES", u"ER", u"ERN"}) {
                const Word inflected = word + Word(ending);
                if (names.contains(inflected)) nouns.insert({word, inflected});
            }
        }
        for (const Word& word : capitalised_) {
            for (std::size_t split = kShortestPart; split + kShortestPart <= word.size(); ++split) {
                const Word tail = word.substr(split);
                if (!names.contains(tail) || nouns.contains(tail)) continue;
                const Word head = word.substr(0, split);
                // The joint of a compound often adds S or N: GEBURTSTAGSKUCHEN, SONNENSCHIRM.
                const bool joined = head.ends_with(u'S') || head.ends_with(u'N');
                if (known(head) || (joined && known(head.substr(0, head.size() - 1)))) nouns.insert(tail);
            }
        }
        dictionary_.words.merge(nouns);
    }

    const Path& sources_;
    const WordRules& rules_;
    Dictionary dictionary_;
    /// Of any length, for the compounds that they end.
    Words capitalised_;
};

}  // namespace

Word SpeltAsPlayed(WordView written, const Language& language) {
    Word word;
    for (const char16_t letter : written) {
        // Devanagari has a letter for some consonants with a nukta, which boards write as the consonant and the dot.
        constexpr char16_t kFirstNuktaLetter = u'\u0958', kLastNuktaLetter = u'\u095F', kNukta = u'\u093C';
        constexpr WordView kBases = u"\u0915\u0916\u0917\u091C\u0921\u0922\u092B\u092F";
        if (letter >= kFirstNuktaLetter && letter <= kLastNuktaLetter) {
            word += {kBases[letter - kFirstNuktaLetter], kNukta};
        } else {
            word += letter;
        }
    }
    // French lists often write the ligature as two letters, but boards have a tile for it. Where O and E are two
    // sounds, as in COEXISTER or MOELLE, no U follows them and they do not start the word.
    if (language.Spells(u"Œ")) {
        const auto ligature = [&](std::size_t at) { word.replace(at, 2, IsCapital(word[at]) ? u"Œ" : u"œ"); };
        for (std::size_t at = ToUpper(word).find(u"OEU"); at != Word::npos; at = ToUpper(word).find(u"OEU")) {
            ligature(at);
        }
        if (word.size() > 2 && ToUpper(word).starts_with(u"OE")) ligature(0);
    }
    return word;
}

Dictionary Dictionary::Load(const Path& sources, const WordRules& rules) { return Loader(sources, rules).Load(); }

bool Dictionary::BuildsForms(const Language& language) {
    const auto packages = kPackages.find(language.Code());
    if (packages == kPackages.end() || packages->second.affixes == 0) return false;
    return !packages->second.hunspell.empty() || !packages->second.forms.empty();
}

bool Dictionary::Accepts(const Word& word) const {
    return words.contains(word) || (speller && speller(ToUtf8(ToLower(word))));
}

bool Dictionary::AcceptsAsName(const Word& word) const {
    return names.contains(word) || (speller && speller(ToUtf8(word[0] + ToLower(word.substr(1)))));
}

bool Dictionary::IsInflected(const Word& word) const {
    if (!stemmer) return false;
    const std::vector<std::string> stems = stemmer(ToUtf8(ToLower(word)));
    return !stems.empty() &&
           std::ranges::none_of(stems, [&](const std::string& stem) { return ToUpper(ToText(stem)) == word; });
}

Words ScowlList(const Path& sources, std::string_view kind, int size) {
    Words entries;
    for (const std::string_view spelling : {"english", "american"}) {
        const Path file = sources / fmt::format("scowl/usr/share/dict/scowl/{}-{}.{}", spelling, kind, size);
        // Not every kind comes in every size, but the ordinary words do.
        if (kind != "words" && !std::filesystem::exists(file)) continue;
        const std::string list = ReadFile(file);
        for (const std::string_view line : Fields(list, "\n")) entries.push_back(ToText(line));
    }
    return entries;
}

}  // namespace lexmoor::pack

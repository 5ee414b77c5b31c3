#include "pack/words/Dictionary.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "pack/core/Inflate.h"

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
};

const std::map<std::string_view, Packages> kPackages = {
    {"de", {"wngerman/usr/share/dict/ngerman"}},
    {"fr", {"wfrench/usr/share/dict/french"}},
    {"es", {"wspanish/usr/share/dict/spanish", false, "hunspell-es/usr/share/hunspell/es_ES"}},
    {"it", {"witalian/usr/share/dict/italian"}},
    {"nl", {"wdutch/usr/share/dict/dutch"}},
    {"da", {"wdanish/usr/share/dict/danish"}},
    {"pt", {"wbrazilian/usr/share/dict/brazilian"}},
    {"pl", {"wpolish/usr/share/dict/polish"}},
    {"se", {"wswedish/usr/share/dict/swedish", true}},
    {"no", {"wnorwegian/usr/share/dict/bokmaal", true}},
    {"cs", {.hunspell = "hunspell-cs/usr/share/hunspell/cs_CZ"}},
    {"hu", {.hunspell = "hunspell-hu/usr/share/hunspell/hu_HU"}},
    {"ru", {.hunspell = "hunspell-ru/usr/share/hunspell/ru_RU"}},
    {"ar", {.hunspell = "hunspell-ar/usr/share/hunspell/ar"}},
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
        return std::move(dictionary_);
    }

private:
    void Add(const Word& entry) {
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

    /// German writes both with a capital, but a name takes no ending other than S.
    void TellNounsFromNames() {
        const WordSet& capitalised = dictionary_.names;
        for (const Word& word : capitalised) {
            for (const WordView ending : {u"E", u"N", u"EN", u"ES", u"ERN"}) {
                const Word inflected = word + Word(ending);
                if (capitalised.contains(inflected)) dictionary_.words.insert({word, inflected});
            }
        }
    }

    const Path& sources_;
    const WordRules& rules_;
    Dictionary dictionary_;
};

}  // namespace

Dictionary Dictionary::Load(const Path& sources, const WordRules& rules) { return Loader(sources, rules).Load(); }

bool Dictionary::Accepts(const Word& word) const {
    return words.contains(word) || (speller && speller(ToUtf8(ToLower(word))));
}

bool Dictionary::AcceptsAsName(const Word& word) const {
    return names.contains(word) || (speller && speller(ToUtf8(word[0] + ToLower(word.substr(1)))));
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

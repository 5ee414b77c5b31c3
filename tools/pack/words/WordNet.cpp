/*
 * Reads WordNet's text files into memory and parses senses out of them on demand. The constructor
 * only indexes lines by their first word; Look finds a word's index line and follows its offsets
 * into the data text, where ReadSense parses one line for each. At does the same for a single
 * known offset, such as one from a sense's broader list. BaseForms proposes dictionary forms for
 * an inflected word without checking that they exist, so its results still have to go through
 * Look.
 */
#include "pack/words/WordNet.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "pack/core/Words.h"

namespace lexmoor::pack {
namespace {

// In the order of the WordClass values, which serve as indexes into files_.
constexpr std::string_view kFileNames[] = {"noun", "verb", "adj", "adv"};

/// Usage pointers to disparagement, ethnic slur, obscenity and slang.
constexpr std::string_view kCoarseUsages[] = {";u 06717170", ";u 06718862", ";u 07124340", ";u 07157273"};

constexpr std::string_view kPersonFile = "18";

struct Ending {
    WordNet::WordClass wordClass;
    std::string_view inflected, base;
};
using enum WordNet::WordClass;
// "e" comes before "": "hoped" is from "hope", since "hop" would have doubled its consonant.
constexpr Ending kEndings[] = {
    {Noun, "s", ""},   {Noun, "es", ""},       {Noun, "ies", "y"},    {Noun, "men", "man"},    {Verb, "s", ""},
    {Verb, "es", ""},  {Verb, "ies", "y"},     {Verb, "ed", "e"},     {Verb, "ed", ""},        {Verb, "ing", "e"},
    {Verb, "ing", ""}, {Adjective, "er", "e"}, {Adjective, "er", ""}, {Adjective, "est", "e"}, {Adjective, "est", ""},
};

// Stops at the first character that is no digit, and gives 0 if there is no number at all or it
// does not fit.
std::size_t Number(std::string_view digits, int base = 10) {
    std::size_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return number;
}

// Keys and values are views into the text, which must therefore stay in place and unchanged as
// long as the map is used. Of two lines with the same first word, the first one counts.
void IndexLines(std::string_view text, std::unordered_map<std::string_view, std::string_view>& lines) {
    for (const std::string_view line : Fields(text, "\n")) {
        const std::size_t blank = line.find(' ');
        if (blank != line.npos) lines.emplace(line.substr(0, blank), line.substr(blank + 1));
    }
}

/// A data line is: offset, file, class, count of words, each word with a number, pointers, "|", then the gloss.
WordNet::Sense ReadSense(std::string_view data, std::size_t offset) {
    const std::string_view line = data.substr(offset, data.find('\n', offset) - offset);
    const std::size_t bar = line.find('|');
    const std::string_view gloss = line.substr(bar + 1);
    WordNet::Sense sense{offset};

    const auto fields = Fields(line.substr(0, bar), " ");
    // The count of words is hexadecimal, unlike the count of pointers. With "0a" there are ten
    // words, in every second field from 4 to 22, and the count of pointers stands in field 24.
    for (std::size_t word = 0; word < Number(fields.at(3), 16); ++word) {
        const std::string_view synonym = fields.at(4 + 2 * word);
        // Cuts off an adjective's position marker, as in "galore(ip)".
        sense.synonyms.push_back(synonym.substr(0, synonym.find('(')));
    }
    // The examples begin at the first quotation mark. From "a small bird; "it sang"" this keeps "a
    // small bird;", and the next step drops the semicolon.
    sense.definition = Trim(gloss.substr(0, gloss.find('"')));
    sense.definition = sense.definition.substr(0, sense.definition.find_last_not_of(";:, ") + 1);
    // Only a match before the bar counts, as the gloss is free text.
    sense.coarse = std::ranges::any_of(kCoarseUsages, [&](auto usage) { return line.find(usage) < bar; });
    sense.person = fields[1] == kPersonFile;

    // Each pointer is a symbol, an offset, a class and a source and target.
    const std::size_t pointers = 4 + 2 * Number(fields.at(3), 16);
    for (std::size_t pointer = 0; pointer < Number(fields.at(pointers)); ++pointer) {
        const std::size_t at = pointers + 1 + 4 * pointer;
        // "@" leads to a broader sense and "@i" from an instance to its class. Only the offset is
        // kept, so whoever passes it to At must know the word class.
        if (fields.at(at) == "@" || fields.at(at) == "@i") sense.broader.push_back(Number(fields.at(at + 1)));
    }
    return sense;
}

}  // namespace

WordNet::WordNet(const toolkit::Path& folder) {
    for (std::size_t index = 0; index < files_.size(); ++index) {
        Files& files = files_[index];
        const std::string name(kFileNames[index]);
        files.data = toolkit::ReadFile(folder / ("data." + name));
        files.indexText = toolkit::ReadFile(folder / ("index." + name));
        files.exceptionText = toolkit::ReadFile(folder / (name + ".exc"));
        // Comes after the texts are loaded, since the maps point into them.
        IndexLines(files.indexText, files.index);
        IndexLines(files.exceptionText, files.exceptions);
    }
    // A line of the counts is a sense key ("word%class:..."), the sense's number in its word's index line and a count.
    const toolkit::Path counts = folder / "cntlist.rev";
    // The counts are optional: without them tagged_ stays empty and Look leaves each sense's count
    // as it was.
    if (!std::filesystem::exists(counts)) return;
    const std::string countText = toolkit::ReadFile(counts);
    for (const std::string_view line : Fields(countText, "\n")) {
        const auto fields = Fields(line, " ");
        const std::size_t percent = fields.size() == 3 ? fields[0].find('%') : line.npos;
        if (percent == line.npos || percent + 1 >= fields[0].size()) continue;
        // Satellite adjectives (5) are adjectives.
        const char kind = fields[0][percent + 1];
        // Kinds 1 to 4 become 0 to 3, the values of WordClass.
        const int wordClass = kind == '5' ? 2 : kind - '1';
        if (wordClass < 0 || wordClass > 3) continue;
        // "duck%1:05:00:: 1 7" is stored as "duck 0 1" with the count 7. Look builds the same key,
        // so the two formats must change together.
        tagged_[fmt::format("{} {} {}", fields[0].substr(0, percent), wordClass, fields[1])] =
            static_cast<int>(Number(fields[2]));
    }
}

WordNet::Entry WordNet::Look(std::string_view word, WordClass wordClass) const {
    const Files& files = files_[static_cast<int>(wordClass)];
    const auto line = files.index.find(word);
    if (line == files.index.end()) return {};

    // An index line is: class, count of senses, pointers, count of attested senses, then each sense's offset.
    const auto fields = Fields(line->second, " ");
    // Counts back from the end, since the number of pointer symbols varies. In "n 2 1 @ 2 1"
    // followed by two offsets there are 8 fields, so the senses start at 6 and field 5 is the
    // attested count.
    const std::size_t firstSense = fields.size() - Number(fields.at(1));
    Entry entry{.attested = static_cast<int>(Number(fields.at(firstSense - 1)))};
    for (std::size_t at = firstSense; at < fields.size(); ++at) {
        WordNet::Sense& sense = entry.senses.emplace_back(ReadSense(files.data, Number(fields[at])));
        const auto count =
            tagged_.find(fmt::format("{} {} {}", word, static_cast<int>(wordClass), at - firstSense + 1));
        if (count != tagged_.end()) sense.tagged = count->second;
    }
    return entry;
}

// The id is the byte offset where a data line starts. The sense comes without a usage count, which
// belongs to a word and not to the sense alone.
WordNet::Sense WordNet::At(WordClass wordClass, std::size_t id) const {
    return ReadSense(files_[static_cast<int>(wordClass)].data, id);
}

std::vector<std::string> WordNet::BaseForms(std::string_view word, WordClass wordClass) const {
    const Lines& exceptions = files_[static_cast<int>(wordClass)].exceptions;
    // An irregular form is settled by its exception line alone, and no ending is tried.
    if (const auto irregular = exceptions.find(word); irregular != exceptions.end()) {
        const auto bases = Fields(irregular->second);
        return {bases.begin(), bases.end()};
    }
    std::vector<std::string> bases;
    for (const Ending& ending : kEndings) {
        // Every ending that fits adds a candidate: the noun "ponies" gives "ponie", "poni" and
        // "pony". Words in "ss", such as "glass", are not taken for inflected.
        if (ending.wordClass != wordClass || !word.ends_with(ending.inflected) || word.ends_with("ss")) continue;
        const auto base = std::string(word.substr(0, word.size() - ending.inflected.size())).append(ending.base);
        // Shorter ones are symbols and abbreviations: "his" is not the plural of "hi".
        if (base.size() > 2 || base == "go" || base == "do" || base == "ad") bases.push_back(base);
    }
    return bases;
}

}  // namespace lexmoor::pack

/*
 * Decides which words of a language may be used, from a packaged block list and the word lists of
 * the language played in. Load builds the filters first; MayBeTarget and Check then test single
 * words against them. CheckCaption stands apart: it looks at titles and clues and uses no filter.
 */
#include "pack/words/WordRules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace lexmoor::pack {

WordSet StockBlockList(const Path& sources, const Language& language) {
    const Path file = sources / "naughty-words" / fmt::format("{}.json", language.stockBlockList);
    WordSet words;
    for (const std::string entry : nlohmann::json::parse(toolkit::ReadFile(file))) {
        // The single words of a rude phrase are mostly innocent.
        if (entry.find_first_of(" *") == entry.npos) words.insert(ToUpper(ToText(entry)));
    }
    return words;
}

WordRules WordRules::Load(const Folders& folders, const Language& language) {
    const Language& played = language.Played();
    const auto list = [&](std::string_view name) {
        return WordFilter(SourceFile::ReadIfPresent(folders.Of(played, name)));
    };
    // The result keeps a reference to the language, which must outlive it.
    WordRules rules{played, list("blocked.txt"), list("unfit.txt")};

    // This list only holds back words of the stock list, so a word in both allowed.txt and
    // blocked.txt stays blocked.
    const WordFilter allowed = list("allowed.txt");
    for (const Word& word : StockBlockList(folders.sources, played)) {
        if (!allowed.Holds(word)) rules.blocked.Add(ToUtf8(word));
    }
    return rules;
}

bool WordRules::IsWellFormed(WordView word) const {
    return word.size() >= kShortestWord && word.size() <= kLongestWord && language.Spells(word);
}

bool WordRules::MayBeTarget(const Word& word) const {
    return IsWellFormed(word) && !blocked.Holds(word) && !unfit.Holds(word);
}

bool WordRules::Check(const Word& word, SourceFile& file, const SourceFile::Line& line) const {
    std::string fault;
    // The alphabet comes first, so that a word that then fails IsWellFormed can only have the
    // wrong length: two good letters give "must have 3 to 10 letters". A word in unfit passes, as
    // it may still be a bonus word.
    if (!language.Spells(word)) {
        fault = "has a letter that is not a capital of this language's alphabet";
    } else if (!IsWellFormed(word)) {
        fault = fmt::format("must have {} to {} letters", kShortestWord, kLongestWord);
    } else if (blocked.Holds(word)) {
        fault = "is blocked";
    }
    if (!fault.empty()) file.Refuse(line, fmt::format("\"{}\" {}", ToUtf8(word), fault));
    return fault.empty();
}

void CheckCaption(std::string_view caption, std::size_t longest, SourceFile& file, const SourceFile::Line& line) {
    if (caption.empty() || ToText(caption).size() > longest) {
        file.Refuse(line, fmt::format("\"{}\" must have 1 to {} characters", caption, longest));
    }
    if (caption.find_first_of("#@<") != caption.npos) {
        file.Refuse(line, fmt::format("\"{}\" must not hold any of # @ <", caption));
    }
}

}  // namespace lexmoor::pack

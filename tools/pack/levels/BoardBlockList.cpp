/*
 * Merges the stock block list with the language's own blocked.txt into one sorted list, keeping
 * the entries that a board could show. The set removes duplicates, and a last filter checks
 * length, spelling and the loaded rules.
 */
#include "pack/levels/BoardBlockList.h"

#include <algorithm>

#include "board/layout/BlockedWords.h"
#include "pack/words/WordRules.h"

namespace lexmoor::pack {
namespace {

/// The widest board of any mode: a packed Puzzle grid.
constexpr std::size_t kLongestRun = 12;

}  // namespace

Words BoardBlockList(const Folders& folders, const Language& language) {
    const Language& played = language.Played();
    const WordRules rules = WordRules::Load(folders, language);
    WordSet candidates = StockBlockList(folders.sources, played);
    const SourceFile own = SourceFile::ReadIfPresent(folders.Of(played, "blocked.txt"));
    for (const auto& line : own.Lines()) {
        for (std::string_view entry : Fields(line.text)) {
            // A stem is listed bare, so "ABC*" and "ABC" become the same candidate.
            if (entry.ends_with('*')) entry.remove_suffix(1);
            candidates.insert(ToUpper(ToText(entry)));
        }
    }
    Words words;
    for (const Word& word : candidates) {
        // The rules drop what allowed.txt lets through.
        if (word.size() >= BlockedWords::kShortest && word.size() <= kLongestRun && played.Spells(word) &&
            rules.blocked.Holds(word)) {
            words.push_back(word);
        }
    }
    // The set has no fixed order, so sorting keeps the output repeatable.
    std::ranges::sort(words);
    return words;
}

}  // namespace lexmoor::pack

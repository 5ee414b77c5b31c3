/*
 * Compares the words with the board's lengths first, then with its crossings, so the cell lookups
 * run only when there is one word to each length digit.
 */
#include "pack/levels/TutorialBoard.h"

#include <algorithm>

namespace lexmoor::pack {

bool FitsTutorialBoard(const Words& words, std::string_view board) {
    const bool exact = board.starts_with('=');
    const auto fields = Fields(board.substr(exact));
    const std::string_view lengths = fields.at(0);
    if (words.size() != lengths.size()) return false;
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::size_t longest = lengths[index] - '0';
        if (words[index].size() > longest || (exact && words[index].size() != longest)) return false;
    }

    const auto letterAt = [&](std::string_view cell) {
        const Word& word = words.at(cell[0] - 'A');
        const std::size_t at = cell[1] - '1';
        // A null letter marks a cell past the word's end. For "443 A1C1 B4C3" and a B of three
        // letters, B4 gives null and that crossing passes.
        return at < word.size() ? word[at] : u'\0';
    };
    return std::all_of(fields.begin() + 1, fields.end(), [&](std::string_view crossing) {
        const char16_t first = letterAt(crossing.substr(0, 2));
        const char16_t second = letterAt(crossing.substr(2));
        return !first || !second || first == second;
    });
}

}  // namespace lexmoor::pack

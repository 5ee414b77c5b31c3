/*
 * Classifies letters, cuts text into fields and words, and compares words by their letters. Fields
 * works on UTF-8 bytes and returns views into its argument, while WordsOf works on UTF-16 units
 * and copies each word out.
 */
#include "pack/core/Words.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace lexmoor::pack {

bool IsLetter(char16_t unit) { return u_isalpha(unit); }

bool IsCapital(char16_t unit) { return u_isupper(unit); }

// With "," as separator, "a, ,b" gives "a" and "b", since a piece that is blank after trimming is
// dropped. Each character of `separators` cuts on its own; they are not matched as one string.
std::vector<std::string_view> Fields(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t found =
            separators.size() == 1 ? text.find(separators[0], start) : text.find_first_of(separators, start);
        const std::size_t end = std::min(found, text.size());
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

Words WordsOf(WordView sentence) {
    Words words;
    // An apostrophe is no letter, so "don't" gives "don" and "t".
    for (auto start = sentence.begin(); start != sentence.end();) {
        const auto end = std::find_if_not(start, sentence.end(), IsLetter);
        if (end != start) words.emplace_back(start, end);
        start = std::find_if(end, sentence.end(), IsLetter);
    }
    return words;
}

std::string JoinWords(const Words& words, std::string_view separator) { return ToUtf8(Join(words, ToText(separator))); }

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    // The last line gets its newline too, and an empty list gives an empty text.
    for (const std::string& line : lines) text.append(line).push_back('\n');
    return text;
}

bool Nested(WordView a, WordView b) {
    // The longer word must be `a`, as only the shorter can lie inside the other.
    if (a.size() < b.size()) std::swap(a, b);
    return a.find(b) != a.npos || std::search(a.begin(), a.end(), b.rbegin(), b.rend()) != a.end();
}

Word LetterSet(Word word) {
    std::ranges::sort(word);
    return word;
}

}  // namespace lexmoor::pack

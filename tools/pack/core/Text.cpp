/*
 * Converts between UTF-8 and UTF-16 and offers the word operations built on single UTF-16 units.
 * The conversions size their buffer for the worst case, let ICU fill it and then cut it to the
 * real length. Trim and Split return views into their argument, so the text behind it must outlive
 * them; the other text functions return their own strings.
 */
#include "pack/core/Text.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>

namespace lexmoor::pack {
namespace {

constexpr UChar32 kReplacement = 0xfffd;
constexpr std::size_t kMostBytesPerUnit = 3;

template <class Text>
int32_t Length(const Text& text) {
    return static_cast<int32_t>(text.size());
}

}  // namespace

Word FromUtf8(std::string_view text) {
    // One unit per byte is always enough: a sequence of one to three bytes becomes one unit, and
    // one of four bytes becomes two.
    Word units(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(units.data(), Length(units), &length, text.data(), Length(text), kReplacement, nullptr,
                         &status);
    units.resize(length);
    return units;
}

std::string ToUtf8(WordView text) {
    // A single unit needs at most 3 bytes, and a surrogate pair takes 4 for its two units. A
    // smaller buffer could cut the text short, and `status` is not looked at.
    std::string bytes(text.size() * kMostBytesPerUnit, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(bytes.data(), Length(bytes), &length, text.data(), Length(text), kReplacement, nullptr, &status);
    bytes.resize(length);
    return bytes;
}

Word Upper(Word text) {
    // Uses ICU's simple mapping, one character to one, which does not depend on the locale.
    for (char16_t& unit : text) unit = static_cast<char16_t>(u_toupper(unit));
    return text;
}

Word Lower(Word text) {
    for (char16_t& unit : text) unit = static_cast<char16_t>(u_tolower(unit));
    return text;
}

bool IsLetter(char16_t unit) { return u_isalpha(unit); }

bool IsCapital(char16_t unit) { return u_isupper(unit); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For blank text the search gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t found =
            separators.size() == 1 ? text.find(separators[0], start) : text.find_first_of(separators, start);
        const std::size_t end = std::min(found, text.size());
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        // Steps over the separator. After the last piece this is size + 1, so the loop must test
        // with "<" and not "!=".
        start = end + 1;
    }
    return pieces;
}

Words WordsOf(WordView sentence) {
    Words words;
    for (auto start = sentence.begin(); start != sentence.end();) {
        const auto end = std::find_if_not(start, sentence.end(), IsLetter);
        // Empty only when the sentence starts with something other than a letter.
        if (end != start) words.emplace_back(start, end);
        start = std::find_if(end, sentence.end(), IsLetter);
    }
    return words;
}

std::string Join(const Words& words, std::string_view separator) {
    std::string text;
    for (const Word& word : words) {
        // Compares addresses, not values, so a repeated first word still gets its separator.
        if (&word != words.data()) text += separator;
        text += ToUtf8(word);
    }
    return text;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text.append(line).push_back('\n');
    return text;
}

bool Nested(WordView a, WordView b) {
    if (a.size() < b.size()) std::swap(a, b);
    // With "STAR" and "RAT", the forward search fails but the backward one finds "TAR". Equal
    // words count as nested.
    return a.find(b) != a.npos || std::search(a.begin(), a.end(), b.rbegin(), b.rend()) != a.end();
}

Word LetterSet(Word word) {
    // Repeated letters stay: "LEVEL" becomes "EELLV".
    std::ranges::sort(word);
    return word;
}

}  // namespace lexmoor::pack

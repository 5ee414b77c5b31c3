/*
 * Converts between UTF-8 and UTF-16 and offers the same splitting, joining and trimming for both
 * through shared templates. Malformed text does not stop a conversion: the bad part becomes U+FFFD
 * and decoding goes on after it. Parsing is strict instead and answers nothing unless the whole
 * trimmed text is a number.
 */
#include "platform/Text.h"

#include <charconv>
#include <cmath>

namespace lexmoor {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCodePoint = 0x10ffff;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xd800;
constexpr char32_t kLowSurrogates = 0xdc00;

// Clearing the low 11 bits leaves 0xd800 for the whole range 0xd800 to 0xdfff; clearing only 10
// tells its two halves apart.
bool IsSurrogate(char32_t unit) { return (unit & ~0x7ffu) == kHighSurrogates; }
bool IsHighSurrogate(char32_t unit) { return (unit & ~0x3ffu) == kHighSurrogates; }
bool IsLowSurrogate(char32_t unit) { return (unit & ~0x3ffu) == kLowSurrogates; }

/// Reads the sequence of several bytes that starts with `lead`, moving `next` past as much of it as is well formed.
char32_t DecodeSequence(unsigned char lead, const char*& next, const char* end) {
    // Stray continuation bytes, leads that could only start an overlong form (0xc0, 0xc1) and
    // leads beyond the last code point. `next` stays put, so just this one byte is replaced.
    if (lead < 0xc2 || lead > 0xf4) return kReplacement;
    const int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    // The mask keeps the lead's payload: 0x1f, 0x0f or 0x07 for one, two or three following bytes.
    // For E2 82 AC the point grows from 2 to 0x82 to 0x20ac.
    char32_t point = lead & (0x3f >> following);
    for (int i = 0; i < following; ++i, ++next) {
        // The offending byte is not consumed, so it is read again as a start: C3 41 gives U+FFFD
        // and then "A".
        if (next == end || (*next & 0xc0) != 0x80) return kReplacement;
        point = point << 6 | (*next & 0x3f);
    }
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, kFirstSupplementary};
    // Refuses overlong forms too, such as E0 80 AF, whose 0x2f is below the least value for three
    // bytes.
    return point < kLeast[following] || point > kLastCodePoint || IsSurrogate(point) ? kReplacement : point;
}

void AppendSequence(std::string& utf8, char32_t point) {
    const int following = point < 0x800 ? 1 : point < kFirstSupplementary ? 2 : 3;
    // The cast keeps the low byte of the shifted mark: 0xc0, 0xe0 or 0xf0. U+20AC has two
    // following bytes, so its lead is 0xe0 | 2.
    utf8 += static_cast<char>(0xff80 >> following | point >> 6 * following);
    for (int i = following - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (point >> 6 * i & 0x3f));
}

template <class Char>
std::vector<std::basic_string<Char>> SplitAt(std::basic_string_view<Char> text, Char separator, EmptyPieces empty) {
    std::vector<std::basic_string<Char>> pieces;
    // `<=` lets a separator at the end yield a last empty piece: "a," gives "a" and "" when empty
    // pieces are kept, and an empty text gives one.
    for (size_t begin = 0, end; begin <= text.size(); begin = end + 1) {
        end = std::min(text.find(separator, begin), text.size());
        if (end > begin || empty == EmptyPieces::Keep) pieces.emplace_back(text.substr(begin, end - begin));
    }
    return pieces;
}

template <class String, class View>
String JoinWith(const std::vector<String>& pieces, View separator) {
    String joined;
    for (const String& piece : pieces) {
        // Tells the first piece by its address, so an empty first piece still gets a separator
        // after it.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

template <class View>
View Without(View text, View blanks) {
    const size_t first = text.find_first_not_of(blanks);
    return first == View::npos ? View() : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign. "+-5" keeps its plus so that it fails and does not read as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12px" fails because reading stops early, and a number out of range sets the error.
    // `from_chars` accepts "inf" and "nan", which the last test refuses.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

Text ToText(std::string_view utf8) {
    Text text(utf8.size(), 0);  // No sequence has fewer bytes than units.
    char16_t* out = text.data();
    for (const char *next = utf8.data(), *end = next + utf8.size(); next != end;) {
        const unsigned char lead = *next++;
        const char32_t point = lead < 0x80 ? lead : DecodeSequence(lead, next, end);
        // Points above 0xffff take two units: U+1F600 becomes 0xd83d and 0xde00.
        if (point < kFirstSupplementary) {
            *out++ = point;
        } else {
            *out++ = kHighSurrogates + ((point - kFirstSupplementary) >> 10);
            *out++ = kLowSurrogates + (point & 0x3ff);
        }
    }
    text.resize(out - text.data());
    return text;
}

Text ToText(int number) { return ToText(std::to_string(number)); }

std::string ToUtf8(TextView text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (unit < 0x80) {
            utf8 += static_cast<char>(unit);
        } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // `++i` steps over the low half, which would otherwise be met again as an unpaired
            // surrogate.
            AppendSequence(utf8, kFirstSupplementary + ((unit - kHighSurrogates) << 10) + (text[++i] - kLowSurrogates));
        } else {
            AppendSequence(utf8, IsSurrogate(unit) ? kReplacement : unit);
        }
    }
    return utf8;
}

Text ToUpper(TextView text) {
    Text upper(text);
    // One unit at a time, so the length stays the same.
    for (char16_t& letter : upper) letter = ToUpper(letter);
    return upper;
}

Text ToLower(TextView text) {
    Text lower(text);
    for (char16_t& letter : lower) letter = ToLower(letter);
    return lower;
}

std::vector<Text> Split(TextView text, char16_t separator, EmptyPieces empty) {
    return SplitAt(text, separator, empty);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return SplitAt(text, separator, empty);
}

Text Join(const std::vector<Text>& pieces, TextView separator) { return JoinWith(pieces, separator); }

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return JoinWith(pieces, separator);
}

TextView Trim(TextView text) { return Without<TextView>(text, u" \t\n\v\f\r\u00a0\u3000"); }

// Matches single bytes, so the wider blanks of the UTF-16 version, which take several bytes here,
// are not removed.
std::string_view Trim(std::string_view text) { return Without<std::string_view>(text, " \t\n\v\f\r"); }

Text ReplaceAll(TextView text, TextView from, TextView to) {
    Text replaced;
    // An empty `from` would match at the start forever. The search resumes behind each match and
    // never looks into `to`: replacing "aa" with "b" in "aaa" gives "ba".
    for (size_t found; !from.empty() && (found = text.find(from)) != TextView::npos;) {
        replaced.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return replaced.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

// Trimming happens after the conversion, so only the ASCII blanks are skipped.
std::optional<int> ParseInt(TextView text) { return Parse<int>(ToUtf8(text)); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace lexmoor

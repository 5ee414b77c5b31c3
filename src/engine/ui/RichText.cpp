/*
 * Splits markup into plain text and spans in one pass. Each opening tag adds a span and is
 * remembered until its closing tag, or the end of the text, sets where the span ends. A tag that
 * cannot be parsed or matched is kept as text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>

namespace lexmoor {
namespace {

// Counts both brackets, and bounds the search for the closing one.
constexpr size_t kLongestTag = 24;
constexpr int kGreatestSize = 500;

std::optional<Color> ParseColor(std::string_view value) {
    constexpr std::pair<std::string_view, uint32_t> kNamed[] = {{"white", 0xffffff}, {"black", 0x000000},
                                                                {"red", 0xff0000},   {"green", 0x008000},
                                                                {"blue", 0x0000ff},  {"yellow", 0xffff00}};
    for (const auto& [name, rgb] : kNamed) {
        if (value == name) return Color::Hex(rgb);
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;

    uint32_t bits = 0;
    const char* end = value.data() + value.size();
    // Stopping short of the end means a character that is no hex digit. Eight digits just fill the
    // 32 bits, so nothing overflows.
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 0xff) / 255.f);
}

std::optional<TextSpan> ParseOpeningTag(std::string_view name, std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (name == "b" && value.empty()) return TextSpan{.heavy = true};
    if (name == "i" && value.empty()) return TextSpan{.italic = true};
    if (const auto color = ParseColor(value); name == "color" && color) return TextSpan{.color = color};
    // An empty optional compares less than 0, so a value that is no number fails the first test.
    if (const auto size = ParseInt(value); name == "size" && size > 0 && size <= kGreatestSize) {
        return TextSpan{.size = static_cast<float>(*size)};
    }
    return std::nullopt;
}

// Good for one Parse, which moves the result out.
class Parser {
public:
    RichText Parse(TextView markup) {
        for (size_t at = 0; at < markup.size(); ++at) {
            const size_t length = markup[at] == u'<' ? markup.substr(at, kLongestTag).find(u'>') : TextView::npos;
            if (length != TextView::npos && TakeTag(ToUtf8(ToLower(markup.substr(at + 1, length - 1))))) {
                // The loop's own increment steps over the closing bracket. On failure only the
                // opening bracket is copied, so a tag further on is still found.
                at += length;
            } else {
                result_.plain += markup[at];
            }
        }
        for (const OpenTag& tag : open_) result_.spans[tag.span].end = Here();
        return std::move(result_);
    }

private:
    struct OpenTag {
        // A copy, because the tag text is a temporary that ends with the TakeTag call. The span is
        // kept as an index, which survives growth of the vector.
        std::string name;
        size_t span;
    };

    // Spans count positions in the plain text, without tags: bold around "cd" in "abcd" runs from
    // 2 to 4.
    int Here() const { return static_cast<int>(result_.plain.size()); }

    bool TakeTag(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

    bool Open(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::optional<TextSpan> span = ParseOpeningTag(name, equals == tag.npos ? "" : tag.substr(equals + 1));
        if (!span) return false;
        span->begin = Here();
        open_.push_back({std::string(name), result_.spans.size()});
        result_.spans.push_back(*span);
        return true;
    }

    bool Close(std::string_view name) {
        // Searches from the innermost tag outwards. Tags opened later stay open, so spans may
        // overlap without nesting.
        const auto tag = std::ranges::find(open_.rbegin(), open_.rend(), name, &OpenTag::name);
        if (tag == open_.rend()) return false;
        result_.spans[tag->span].end = Here();
        // A reverse iterator's base lies one element further on, so it is advanced first to erase
        // the tag found.
        open_.erase(std::next(tag).base());
        return true;
    }

    RichText result_;
    std::vector<OpenTag> open_;
};

}  // namespace

RichText ParseRichText(TextView markup) { return Parser().Parse(markup); }

}  // namespace lexmoor

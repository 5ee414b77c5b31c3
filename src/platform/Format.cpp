/*
 * Fills the placeholders of a pattern with its arguments. FillAll walks the pattern and copies the
 * plain text, FillPlaceholder picks the argument, and Fill hands its value to the Styled overload
 * for its type. A misfit at any step comes back as nullopt, which ends the filling, and
 * FormatArguments then logs it and returns the pattern unchanged.
 */
#include "platform/Format.h"

#include <fmt/core.h>

#include <span>

#include "platform/Log.h"

namespace lexmoor {
namespace {

using Filled = std::optional<std::string>;

constexpr int kMostDigits = 99;
constexpr int kDefaultDecimals = 2;

// Text has no styles, so a valid one is accepted and ignored.
Filled Styled(const std::string& text, char, std::optional<int>) { return text; }

Filled Styled(double number, char style, std::optional<int> digits) {
    if (style != 'F' && style != 'f') return std::nullopt;
    return fmt::format("{:.{}f}", number, digits.value_or(kDefaultDecimals));
}

Filled Styled(float number, char style, std::optional<int> digits) { return Styled(double{number}, style, digits); }

Filled Styled(int64_t number, char style, std::optional<int> digits) {
    // The width counts the minus sign, so a negative number gets one more: -5 with D2 becomes
    // "-05".
    const int width = std::max(1, digits.value_or(0) + (number < 0));
    switch (style) {
        case 'D':
        case 'd': return fmt::format("{:0{}}", number, width);
        case 'X': return fmt::format("{:0{}X}", number, width);
        case 'x': return fmt::format("{:0{}x}", number, width);
        // Lets a whole number take a decimal style: 3 with F1 gives "3.0". Other letters fail
        // there.
        default: return Styled(static_cast<double>(number), style, digits);
    }
}

/// `style` is what follows the colon: a letter and perhaps a number of digits.
Filled Fill(const FormatArgument& argument, std::string_view style) {
    if (style.empty()) return std::visit([](const auto& value) { return fmt::format("{}", value); }, argument.value);
    const std::optional<int> digits = ParseInt(style.substr(1));
    // A letter alone is fine, but whatever follows it must be a number from 0 to 99.
    if (style.size() > 1 && (!digits || *digits < 0 || *digits > kMostDigits)) return std::nullopt;
    return std::visit([&](const auto& value) { return Styled(value, style[0], digits); }, argument.value);
}

Filled FillPlaceholder(std::string_view inside, std::span<const FormatArgument> arguments, int& nextUnnumbered) {
    const size_t colon = inside.find(':');
    const std::string_view number = inside.substr(0, colon);
    // Only empty placeholders advance the counter, so "{1}{}" takes argument 1 and then argument
    // 0. A number that cannot be read becomes -1 and is refused below.
    const int index = number.empty() ? nextUnnumbered++ : ParseInt(number).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;
    return Fill(arguments[index], colon == inside.npos ? "" : inside.substr(colon + 1));
}

Filled FillAll(std::string_view rest, std::span<const FormatArgument> arguments) {
    std::string text;
    int nextUnnumbered = 0;
    for (size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
        text += rest.substr(0, brace);
        rest.remove_prefix(brace);
        // A doubled brace stands for one literal brace.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest[0];
            rest.remove_prefix(2);
            continue;
        }
        const size_t close = rest.find('}');
        // Zero means a closing brace with no opening one; npos means an opening brace that is
        // never closed.
        if (close == 0 || close == rest.npos) return std::nullopt;
        const Filled filled = FillPlaceholder(rest.substr(1, close - 1), arguments, nextUnnumbered);
        if (!filled) return std::nullopt;
        text += *filled;
        rest.remove_prefix(close + 1);
    }
    return text.append(rest);
}

}  // namespace

std::string FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    if (Filled text = FillAll(pattern, arguments)) return std::move(*text);
    LogError("The pattern \"{0}\" does not fit its {1} arguments", pattern, arguments.size());
    return std::string(pattern);
}

}  // namespace lexmoor

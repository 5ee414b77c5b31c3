#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

#include "platform/Text.h"

namespace lexmoor {

/// Anything that can stand in for a placeholder.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(char16_t letter) : value(ToUtf8(TextView(&letter, 1))) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(const char16_t* text) : value(ToUtf8(text)) {}
    FormatArgument(TextView text) : value(ToUtf8(text)) {}
    FormatArgument(const Text& text) : value(ToUtf8(text)) {}

    std::variant<int64_t, float, double, std::string> value;
};

/// Fills "{0}", "{1:D2}", "{0:X2}", "{0:F1}" and "{}". Patterns come from translations, so one that does not fit its
/// arguments is logged and answered as it stands.
std::string FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatArguments(pattern, {FormatArgument(args)...});
}

template <class... Args>
Text Format(TextView pattern, const Args&... args) {
    return ToText(Format(ToUtf8(pattern), args...));
}

}  // namespace lexmoor

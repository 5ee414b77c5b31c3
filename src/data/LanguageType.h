#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lexmoor {

/// The numbers are stored in the player's preferences. `END` is the count.
enum class LanguageType { EN, DE, FR, ES, IT, NL, DA, PT, PL, SE, CS, HU, JP, FI, NO, RU, TH, HI, AR, END };

inline constexpr int kLanguageCount = static_cast<int>(LanguageType::END);

/// By language number. They name keys and content, and are not all ISO codes.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes{
    "en", "de", "fr", "es", "it", "nl", "da", "pt", "pl", "se", "cs", "hu", "jp", "fi", "no", "ru", "th", "hi", "ar"};

/// English for a number that is no language's.
constexpr LanguageType LanguageNumbered(int number) {
    return number >= 0 && number < kLanguageCount ? static_cast<LanguageType>(number) : LanguageType::EN;
}

constexpr std::string_view LanguageCode(LanguageType language) {
    return kLanguageCodes[static_cast<int>(LanguageNumbered(static_cast<int>(language)))];
}

constexpr std::optional<LanguageType> LanguageWithCode(std::string_view code) {
    for (int number = 0; number < kLanguageCount; ++number) {
        if (kLanguageCodes[number] == code) return LanguageNumbered(number);
    }
    return std::nullopt;
}

/// The language that a new player starts in, from the ISO 639-1 code of the system's. Japanese and Thai play English
/// words, so they are only ever chosen by hand.
constexpr LanguageType LanguageOfSystem(std::string_view isoCode) {
    if (isoCode == "sv") return LanguageType::SE;
    if (isoCode == "nb" || isoCode == "nn") return LanguageType::NO;
    if (isoCode == "se" || isoCode == "jp" || isoCode == "th") return LanguageType::EN;
    return LanguageWithCode(isoCode).value_or(LanguageType::EN);
}

}  // namespace lexmoor

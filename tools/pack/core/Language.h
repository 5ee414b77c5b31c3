#pragma once

#include <span>
#include <string_view>

#include "pack/core/Text.h"

namespace lexmoor::pack {

inline constexpr int kBibleLevels = 1680;
inline constexpr int kCrossLevels = 3440;
inline constexpr int kPuzzleLevels = 1600;
inline constexpr int kLinkLevels = 2400;

/// What the packer needs to know of a language.
struct Language {
    std::string_view code;
    int gridLevels;
    /// 0 for a language without Connect.
    int wheels;
    /// The letters beyond A to Z, or all of them for another script.
    WordView letters;
    /// What the first level must fit: see TutorialBoard.
    std::string_view tutorialBoard;
    /// The language's name among the rank lists of common words, and among the stock block lists.
    std::string_view rankList;
    std::string_view stockBlockList;

    bool IsEnglish() const { return code == "en"; }
    /// The language whose words are played: English for Japanese and Thai, whose boards are filled from A to Z.
    const Language& Played() const;
    /// Whether every letter of the upper-case word is in the filler alphabet.
    bool Spells(WordView word) const;
};

/// In the order of the game's language numbers.
std::span<const Language> Languages();
/// Throws std::invalid_argument for an unknown code.
const Language& LanguageOf(std::string_view code);

}  // namespace lexmoor::pack

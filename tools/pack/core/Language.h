#pragma once

#include <span>
#include <string_view>

#include "data/MaxLevel.h"
#include "pack/core/Words.h"

namespace lexmoor::pack {

/// What the packer needs to know of a language.
struct Language {
    LanguageType type;
    /// What the first level must fit: see TutorialBoard.
    std::string_view tutorialBoard;
    /// The language's name among the rank lists of common words, and among the stock block lists.
    std::string_view rankList;
    std::string_view stockBlockList;

    std::string_view Code() const { return LanguageCode(type); }
    bool IsEnglish() const { return type == LanguageType::EN; }
    /// How many levels the game expects. Hindi and Arabic have no Connect, so none are made for it.
    int Levels(Mode mode) const;
    /// The language whose words are played: English for Japanese and Thai, whose boards are filled from A to Z.
    const Language& Played() const;
    /// Whether every letter of the upper-case word is in the filler alphabet.
    bool Spells(WordView word) const;
};

/// In the order of the game's language numbers.
std::span<const Language> Languages();
const Language& LanguageOf(LanguageType type);

}  // namespace lexmoor::pack

#pragma once

#include <functional>

#include "pack/core/Dice.h"
#include "pack/words/WordRules.h"

namespace lexmoor::pack {

/// English, with DARN and every word that starts with HECK blocked, and GRIM unfit.
inline WordRules TestRules() {
    WordRules rules{LanguageOf(LanguageType::EN)};
    rules.blocked.Add("DARN HECK*");
    rules.unfit.Add("GRIM");
    return rules;
}

/// Different made-up words of `shortest` to `longest` of the given letters.
inline Words MadeUpWords(std::size_t count, int shortest, int longest, WordView letters, Dice& dice) {
    Words words;
    WordSet seen;
    while (words.size() < count) {
        Word word(dice.Between(shortest, longest), u' ');
        for (char16_t& letter : word) letter = letters[dice.Below(letters.size())];
        if (seen.insert(word).second) words.push_back(word);
    }
    return words;
}

inline constexpr WordView kLatin = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// The message of the ContentError that `action` throws; empty if it throws none.
inline std::string FaultOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

}  // namespace lexmoor::pack

#pragma once

#include <vector>

#include "platform/Random.h"
#include "platform/Text.h"

// Which of a Hide level's words lie under coins, and how that is saved.

namespace lexmoor {

/// The level of Hide's tutorial. Those before it hide nothing.
inline constexpr int kFirstHidingLevel = 6;

/// The tutorial's words: swiping the one uncovers much of the other.
struct HideGuidePair {
    Text GuideWord;
    Text HideWord;

    /// The first pair with the most distinct letters in common; empty words when there is no pair.
    static HideGuidePair Among(const std::vector<Text>& words);
};

/// The words that a level after the tutorial hides. Later levels hide more, but never over 60%.
std::vector<Text> ChooseHiddenWords(int order, std::vector<Text> words, Random& random);

struct HiddenWord {
    Text word;
    /// For each letter.
    std::vector<bool> covered;

    bool operator==(const HiddenWord&) const = default;
};

/// "SAND:1011;SEA:000", where 1 is a covered letter.
Text WriteHiddenWords(const std::vector<HiddenWord>& words);
/// Leaves out any entry that is not a word with a digit for each of its letters.
std::vector<HiddenWord> ReadHiddenWords(TextView text);

}  // namespace lexmoor

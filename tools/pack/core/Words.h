#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/Text.h"

namespace lexmoor::pack {

using Word = Text;
using WordView = TextView;
using Words = std::vector<Word>;
using WordSet = std::unordered_set<Word>;

bool IsLetter(char16_t unit);
bool IsCapital(char16_t unit);

/// The pieces between any of the separators, trimmed; empty pieces are dropped.
std::vector<std::string_view> Fields(std::string_view text, std::string_view separators = " \t");
/// The runs of letters in a sentence.
Words WordsOf(WordView sentence);

std::string JoinWords(const Words& words, std::string_view separator);
/// One item a line, as every level list is stored.
std::string JoinLines(const std::vector<std::string>& lines);

/// Whether either word lies inside the other, forwards or backwards: on a letter grid, finding one would show both.
bool Nested(WordView a, WordView b);
/// The word's letters in order: the same for all its anagrams.
Word LetterSet(Word word);

}  // namespace lexmoor::pack

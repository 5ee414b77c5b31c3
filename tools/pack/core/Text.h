#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace lexmoor::pack {

/// One UTF-16 unit is one letter, as in the game.
using Word = std::u16string;
using WordView = std::u16string_view;
using Words = std::vector<Word>;
using WordSet = std::unordered_set<Word>;

/// Bytes that are not UTF-8 become U+FFFD, which no alphabet holds.
Word FromUtf8(std::string_view text);
std::string ToUtf8(WordView text);

/// Letter for letter, so the length never changes and ß stays ß.
Word Upper(Word text);
Word Lower(Word text);
bool IsLetter(char16_t unit);
bool IsCapital(char16_t unit);

std::string_view Trim(std::string_view text);
/// The pieces between any of the separators, trimmed; empty pieces are dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t");
/// The runs of letters in a sentence.
Words WordsOf(WordView sentence);

std::string Join(const Words& words, std::string_view separator);
/// One item a line, as every level list is stored.
std::string JoinLines(const std::vector<std::string>& lines);

/// Whether either word lies inside the other, forwards or backwards: on a letter grid, finding one would show both.
bool Nested(WordView a, WordView b);
/// The word's letters in order: the same for all its anagrams.
Word LetterSet(Word word);

}  // namespace lexmoor::pack

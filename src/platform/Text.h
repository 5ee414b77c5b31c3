#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexmoor {

/// Words and all that a player reads: UTF-16, so one letter is one unit. Keys, paths and the log are UTF-8.
using Text = std::u16string;
using TextView = std::u16string_view;

/// Ill-formed input becomes U+FFFD.
Text ToText(std::string_view utf8);
Text ToText(int number);
std::string ToUtf8(TextView text);

/// One to one, so a word keeps its length: ß stays ß.
char16_t ToUpper(char16_t letter);
char16_t ToLower(char16_t letter);
Text ToUpper(TextView text);
Text ToLower(TextView text);

enum class EmptyPieces { Keep, Skip };

std::vector<Text> Split(TextView text, char16_t separator, EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
Text Join(const std::vector<Text>& pieces, TextView separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
TextView Trim(TextView text);
std::string_view Trim(std::string_view text);
Text ReplaceAll(TextView text, TextView from, TextView to);

/// Nothing unless the whole text, blanks around it aside, is a number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<int> ParseInt(TextView text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace lexmoor

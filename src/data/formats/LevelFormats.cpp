/*
 * Turns the text of level files into level records and names the archives that hold them.
 * `ParseLevels` picks a reader by mode. The line formats go through `ReadLines`, where a reader
 * answers null for a line it cannot use and the loop logs it and numbers the rest. Cross is a
 * single JSON document instead: its levels keep their own orders and can take star words from a
 * second text, matched by position.
 */
#include "data/formats/LevelFormats.h"

#include <algorithm>

#include "data/formats/CrossFormat.h"
#include "platform/Log.h"

namespace lexmoor {
namespace {

/// Null for a line that is malformed.
using NewLevel = std::shared_ptr<WordLevel>;

/// The Puzzle type whose words stand among its clues.
constexpr int kPairedCluesType = 5;

std::vector<Text> SplitAtEither(Text text, char16_t separator, char16_t otherSeparator) {
    // Makes the two separators one, so "A&B@C" splits into A, B and C. The text is taken by value
    // because it is changed here.
    std::ranges::replace(text, otherSeparator, separator);
    return Split(text, separator);
}

/// CAT;DOG#Pets
NewLevel ReadGridLine(const Text& line) {
    const std::vector<Text> fields = Split(line, u'#');
    if (fields.size() < 2 || fields[0].empty()) return nullptr;
    auto level = std::make_shared<WordLevel>();
    level->puzzleItems = Split(fields[0], u';');
    level->LevelName = fields[1];
    return level;
}

/// name#passage#word;word
NewLevel ReadBibleLine(const Text& line) {
    const std::vector<Text> fields = Split(line, u'#');
    if (fields.size() < 3 || fields[2].empty()) return nullptr;
    auto level = std::make_shared<WordBible>();
    level->LevelName = ToUpper(fields[0]);
    level->original = fields[1];
    level->puzzleItems = Split(fields[2], u';');
    return level;
}

/// TSAR-ART;RAT;STAR-STAR
NewLevel ReadConnectLine(const Text& line) {
    const std::vector<Text> fields = Split(line, u'-');
    // The hyphen separates the fields, so no name or word in such a line can contain one.
    if (fields.size() < 3 || fields[1].empty()) return nullptr;
    auto level = std::make_shared<WordLevel>();
    level->LevelName = fields[0];
    level->puzzleItems = Split(fields[1], u';');
    level->specialWord = fields[2];
    return level;
}

/// type#name#clue@clue#word@word#row@row
NewLevel ReadPuzzleLine(const Text& line) {
    const std::vector<Text> fields = Split(line, u'#');
    // The type is parsed only when all five fields are there, so a short line and a type that is
    // no number both end at the null below.
    const std::optional<int> type = fields.size() < 5 ? std::nullopt : ParseInt(fields[0]);
    if (!type) return nullptr;
    auto level = std::make_shared<WordPuzzle>();
    level->type = *type;
    level->LevelName = fields[1];
    level->targetDes = Split(fields[2], u'@');
    // The paired type takes its words from the clues and leaves the word field unread. `&`
    // separates words but not clues: for that type, "A&B@C" gives the three words A, B and C, but
    // the two clues "A&B" and "C".
    level->puzzleItems = SplitAtEither(fields[*type == kPairedCluesType ? 2 : 3], u'@', u'&');
    level->layout = Split(fields[4], u'@');
    return level;
}

/// hot,cold;big,large
NewLevel ReadLinkLine(const Text& line) {
    // Pairs and their halves fall into one flat list: "hot,cold;big,large" gives hot, cold, big,
    // large. The loop then sends hot and big to `puzzleItems`, cold and large to `pair`, so equal
    // indexes stay partners.
    const std::vector<Text> words = SplitAtEither(line, u',', u';');
    // With an odd count, `words[i + 1]` would run past the end for the last word.
    if (words.size() % 2 != 0) return nullptr;
    auto level = std::make_shared<WordLink>();
    for (size_t i = 0; i < words.size(); i += 2) {
        level->puzzleItems.push_back(words[i]);
        level->pair.push_back(words[i + 1]);
    }
    return level;
}

std::vector<LevelRef> ReadLines(std::string_view text, NewLevel (*readLine)(const Text&)) {
    std::vector<LevelRef> levels;
    for (const std::string_view line : SplitLines(text)) {
        if (NewLevel level = readLine(ToText(line))) {
            // Counts the levels kept, not the lines: when the second of three lines is malformed,
            // the third becomes level 2. It must be set before the push, since a `LevelRef` points
            // to a const level.
            level->order = static_cast<int>(levels.size()) + 1;
            levels.push_back(std::move(level));
        } else {
            LogError("A malformed level is skipped: {0}", line);
        }
    }
    return levels;
}

/// A line for each level: anything-STAR
void SetStarWords(std::vector<Varnel>& levels, std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    // The shorter list sets the end, so with empty text every level keeps the star word from its
    // JSON. A malformed line still uses up its place and shifts no other, but an empty line is
    // already gone and holds none.
    for (size_t i = 0; i < std::min(lines.size(), levels.size()); ++i) {
        if (const std::vector<std::string> fields = Split(lines[i], '-'); fields.size() >= 2) {
            levels[i].specialWord = ToText(fields[1]);
        } else {
            LogError("A malformed star word is skipped: {0}", lines[i]);
        }
    }
}

std::vector<LevelRef> ReadCross(std::string_view json, std::string_view starWords) {
    // Empty text gives no levels and no log entry, unlike a malformed document.
    if (json.empty()) return {};
    std::optional<std::vector<Varnel>> records = ParseCrossDocument(json);
    if (!records) {
        LogError("The Cross levels are malformed");
        return {};
    }
    // Done while the records are still plain values, as they are const once shared.
    SetStarWords(*records, starWords);
    std::vector<LevelRef> levels;
    for (Varnel& record : *records) levels.push_back(std::make_shared<Varnel>(std::move(record)));
    return levels;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // Goes one step past the last character, so that a final line without a line break is closed
    // as well.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        // Between the two characters of a CR LF there is nothing, so the pair ends one line and
        // adds no empty one: "ab\r\ncd" gives "ab" and "cd".
        if (i > start) lines.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return lines;
}

std::string LevelsPath(Mode mode, LanguageType language) {
    const std::string_view code = LanguageCode(language);
    switch (mode) {
        case Mode::Bible: return Format("Data/Bible/bible_level_{0}", code);
        case Mode::Connect: return Format("Data/Connect/{0}_wordlevels", code);
        case Mode::Cross: return Format("Data/Cross/{0}_levels", code);
        // Puzzle and Link have one archive for all languages, so the code plays no part in their
        // paths.
        case Mode::Puzzle: return "Data/Puzzle/wordpuzzlelevels";
        case Mode::Link: return "Data/linkmode";
        default: return Format("Data/Level/{0}_level", code);
    }
}

std::string CrossStarWordsPath(LanguageType language) {
    return Format("Data/CrossSpecial/{0}_special_words", LanguageCode(language));
}

std::vector<LevelRef> ParseLevels(Mode mode, std::string_view text, std::string_view starWords) {
    switch (mode) {
        case Mode::Bible: return ReadLines(text, ReadBibleLine);
        case Mode::Connect: return ReadLines(text, ReadConnectLine);
        case Mode::Cross: return ReadCross(text, starWords);
        case Mode::Puzzle: return ReadLines(text, ReadPuzzleLine);
        case Mode::Link: return ReadLines(text, ReadLinkLine);
        // Modes without a format of their own share the grid lines, just as they share the default
        // path in `LevelsPath`.
        default: return ReadLines(text, ReadGridLine);
    }
}

}  // namespace lexmoor

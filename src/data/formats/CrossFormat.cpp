/*
 * Builds Cross levels while the JSON is being parsed. An object that opens a level or an answer
 * appends an empty record, and the strings and numbers inside it go to the last record, chosen by
 * their path. The members of an object can therefore come in any order.
 */
#include "data/formats/CrossFormat.h"

#include "data/formats/JsonStream.h"

namespace lexmoor {
namespace {

constexpr std::string_view kLevels = "LevelItems";
// Not the same member as "puzzleItems" below, which lists plain words: the two differ only in the
// first letter's case, and paths are compared exactly.
constexpr std::string_view kAnswers = "PuzzleItems";

struct CrossReader : JsonStream {
    std::vector<Varnel> levels;

    bool AtLevel(std::string_view member) const { return IsAt({kLevels, kEach, member}); }
    bool AtAnswer(std::string_view member) const { return IsAt({kLevels, kEach, kAnswers, kEach, member}); }
    // Needs a level to exist. The path checks before each use see to that, since `OnObject` has
    // appended one by then.
    Varnel& Level() { return levels.back(); }
    WordPuzzleItem& Answer() { return Level().PuzzleItems.back(); }

    void OnObject() override {
        if (IsAt({kLevels, kEach})) levels.emplace_back();
        if (IsAt({kLevels, kEach, kAnswers, kEach})) Level().PuzzleItems.emplace_back();
    }

    void OnString(const std::string& value) override {
        if (AtAnswer("puzzle")) Answer().puzzle = ToText(value);
        if (AtLevel("LevelName")) Level().LevelName = ToText(value);
        if (AtLevel("specialWord")) Level().specialWord = ToText(value);
        if (AtLevel("words")) Level().words = ToText(value);
        if (IsAt({kLevels, kEach, "puzzleItems", kEach})) Level().puzzleItems.push_back(ToText(value));
    }

    void OnInt(int value) override {
        if (AtAnswer("row")) Answer().row = value;
        if (AtAnswer("column")) Answer().column = value;
        // 0 lies across; any other number runs down.
        if (AtAnswer("direction")) Answer().direction = value ? PuzzleDirection::Vertical : PuzzleDirection::Horizontal;
        if (AtLevel("order")) Level().order = value;
        if (AtLevel("rowLength")) Level().rowLength = value;
        if (AtLevel("columnLength")) Level().columnLength = value;
    }
};

}  // namespace

std::optional<std::vector<Varnel>> ParseCrossDocument(std::string_view json) {
    CrossReader reader;
    // A fault late in the document also discards the levels already read.
    if (!reader.Read(json)) return std::nullopt;
    return std::move(reader.levels);
}

}  // namespace lexmoor

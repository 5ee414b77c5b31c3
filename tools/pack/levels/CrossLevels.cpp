/*
 * Builds crossword levels from wheels of words and writes them as one JSON document. CrossDocument
 * takes the wheels in order, and MakeCrossLevel keeps the best of several random Attempts.
 * SpelledBlockedWord is part of that comparison, so a clean grid beats a fuller one.
 */
#include "pack/levels/CrossLevels.h"

#include <nlohmann/json.hpp>

#include <tuple>

namespace lexmoor::pack {
namespace {

constexpr int kAttempts = 6;
/// A grid that reads a blocked word is tried again this many times at the most.
constexpr int kCleanAttempts = 30;
/// With fewer, setting one apart would leave no crossword to speak of.
constexpr std::size_t kFewestAnswersWithStar = 4;

CrossLevel Attempt(const Wheel& wheel, bool starred, Dice& dice) {
    CrossLevel level{wheel.letters, Crossword(wheel.words[0])};
    // The wanted words go in from long to short, roughly; the spare ones stand in for any that do not fit.
    Words waiting;
    // words[0] is already on the grid, so index stands for words[index + 1]. With 6 wanted,
    // indices 0 to 4 cost -10 per letter, so the long ones lead; the spare at index 5 costs 500
    // and comes after them.
    const auto cost = [&](std::size_t index) {
        return index + 1 < wheel.wanted ? -10 * std::ssize(wheel.words[index + 1]) : 100 * static_cast<long>(index);
    };
    for (const int index : dice.Order(wheel.words.size() - 1, 20, cost)) waiting.push_back(wheel.words[index + 1]);

    // A starred level stops one word short to leave a place for the star. Cross lays the word as
    // it tests it, and find_if stops at the first success, so each pass lays one word. Each pass
    // starts from the front again, because a word refused before may fit the grown grid.
    while (level.grid.Size() + starred < wheel.wanted) {
        const auto laid = std::ranges::find_if(waiting, [&](const Word& w) { return level.grid.Cross(w, dice); });
        if (laid == waiting.end()) break;
        waiting.erase(laid);
    }
    if (starred) {
        // The star goes in last, so no later word can cross it. If none fits apart, star stays
        // empty.
        const auto laid = std::ranges::find_if(waiting, [&](const Word& w) { return level.grid.SetApart(w, dice); });
        if (laid != waiting.end()) level.star = *laid;
    }
    return level;
}

nlohmann::json ToJson(const CrossLevel& level, int order) {
    auto items = nlohmann::json::array();
    for (const Crossword::Entry& entry : level.grid.Entries()) {
        items.push_back({{"puzzle", ToUtf8(entry.word)},
                         {"row", entry.row},
                         {"column", entry.column},
                         {"direction", entry.vertical ? 1 : 0}});
    }
    // rowLength holds the number of rows and columnLength the number of columns.
    return {{"order", order},
            {"words", ToUtf8(level.letters)},
            {"rowLength", level.grid.Rows()},
            {"columnLength", level.grid.Columns()},
            {"specialWord", ToUtf8(level.star)},
            {"PuzzleItems", std::move(items)}};
}

}  // namespace

std::optional<Word> SpelledBlockedWord(const Crossword& grid, const BlockedWords& blocked) {
    if (blocked.empty()) return std::nullopt;
    const GridSize size{grid.Columns(), grid.Rows()};
    // Indexed by row, then column; cells without a letter stay 0.
    std::vector<Word> lines(size.rows, Word(size.columns, u'\0'));
    std::vector<std::vector<Point>> paths;
    for (const Crossword::Entry& entry : grid.Entries()) {
        std::vector<Point>& path = paths.emplace_back();
        for (int along = 0; along < std::ssize(entry.word); ++along) {
            const Point cell{entry.column + (entry.vertical ? 0 : along), entry.row + (entry.vertical ? along : 0)};
            lines[cell.y][cell.x] = entry.word[along];
            path.push_back(cell);
        }
    }
    const auto letterAt = [&](Point cell) { return lines[cell.y][cell.x]; };
    // A run that lies within one answer is allowed, since the answer itself spells it.
    const auto inside = [&](std::span<const Point> run) { return InsideAnyPath(run, paths); };
    for (const std::vector<Point>& path : paths) {
        for (const Point cell : path) {
            if (auto spelled = blocked.SpelledThrough(size, cell, letterAt, inside)) return spelled;
        }
    }
    return std::nullopt;
}

CrossLevel MakeCrossLevel(const Wheel& wheel, bool starred, const BlockedWords& blocked, Dice& dice) {
    starred = starred && wheel.wanted >= kFewestAnswersWithStar;
    const auto merit = [&](const CrossLevel& level) {
        // Compared in order: free of blocked words, then more words, then less sprawl, negated so
        // that greater is better.
        return std::tuple(!SpelledBlockedWord(level.grid, blocked), level.grid.Size(), -level.grid.Sprawl());
    };
    CrossLevel best = Attempt(wheel, starred, dice);
    // Makes at least 6 attempts in all, and goes on to 30 only while the best grid reads a blocked
    // word.
    for (int attempt = 1; attempt < kAttempts || (attempt < kCleanAttempts && !std::get<0>(merit(best))); ++attempt) {
        const CrossLevel other = Attempt(wheel, starred, dice);
        if (merit(other) > merit(best)) best = other;
    }
    return best;
}

std::string CrossDocument(const std::vector<Wheel>& wheels, const BlockedWords& blocked, Dice& dice) {
    auto levels = nlohmann::json::array();
    for (const Wheel& wheel : wheels) {
        const int order = static_cast<int>(levels.size()) + 1;
        const bool starred = HasStarWord(order, dice);
        levels.push_back(ToJson(MakeCrossLevel(wheel, starred, blocked, dice), order));
    }
    return nlohmann::json{{"LevelItems", std::move(levels)}}.dump();
}

}  // namespace lexmoor::pack

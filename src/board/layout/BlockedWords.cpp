/*
 * Searches boards for blocked words. The constructor builds the set of words along with their
 * greatest length and a bit mask of their lengths, which let the search pass over runs that no
 * word could match. SpelledThrough examines the lines through one cell and gets the letters from a
 * callback, so it also serves a half-filled board. SpelledOn lays a finished record out as a grid
 * of letters and asks SpelledThrough about each cell, with the paths from WordPaths deciding which
 * matches are excused.
 */
#include "board/layout/BlockedWords.h"

#include <algorithm>

namespace lexmoor {
namespace {

/// One way along each line: a run read backwards is the same run read the other way.
constexpr Point kLines[] = {Point::EAST, Point::NORTH, Point::EASTNORTH, Point::EASTSOUTH};
// The mask has bits 0 to 31, so 31 letters are the most a kept word can have; shifting by 32 would
// be undefined.
constexpr size_t kMostLetters = 32;

}  // namespace

BlockedWords::BlockedWords(std::string_view lines) {
    for (const std::string& line : Split(lines, '\n', EmptyPieces::Skip)) {
        const Text word = ToUpper(Trim(ToText(line)));
        // No board is near as wide as the longest that the mask of lengths holds.
        if (std::ssize(word) < kShortest || word.size() >= kMostLetters) continue;
        longest_ = std::max(longest_, static_cast<int>(word.size()));
        lengths_ |= 1u << word.size();
        words_.insert(word);
    }
}

const BlockedWords& BlockedWords::None() {
    static const BlockedWords none;
    return none;
}

std::optional<Text> BlockedWords::SpelledThrough(GridSize size, Point cell, const LetterAt& letterAt,
                                                 const InsideWord& insideWord) const {
    // A cell without a letter, or with a barrier, can be part of no run.
    if (empty() || !letterAt(cell)) return std::nullopt;
    std::vector<Point> line;
    Text letters;
    std::vector<Point> run;
    Text forwards, backwards;
    for (const Point step : kLines) {
        // The unbroken letters through the cell, as far as the longest word reaches either way.
        Point first = cell;
        // With a longest word of 5 this goes at most 4 cells back, as no run of 5 through the cell
        // begins earlier. The bounds are tested before the letter, because SpelledOn's callback
        // indexes its grid unchecked.
        for (int back = 1; back < longest_ && size.Contains(first - step) && letterAt(first - step); ++back) {
            first = first - step;
        }
        line.clear();
        letters.clear();
        // For a longest word of 5 the useful cells are 4 before, the cell itself and 4 after, so
        // the cap of 10 cuts off nothing that counts.
        for (Point at = first; size.Contains(at) && letterAt(at) && line.size() < 2 * static_cast<size_t>(longest_);
             at = at + step) {
            line.push_back(at);
            letters.push_back(letterAt(at));
        }
        const int here = static_cast<int>(std::ranges::find(line, cell) - line.begin());
        for (int begin = 0; begin <= here; ++begin) {
            // The end is exclusive and lies past the cell, so each run contains it. With the cell
            // at index 2, a run from 0 ends at 3 or later, and one from 2 at 5 or later, to have
            // three letters.
            for (int end = std::max(here + 1, begin + kShortest); end <= std::min<int>(line.size(), begin + longest_);
                 ++end) {
                if (!(lengths_ >> (end - begin) & 1)) continue;
                forwards.assign(letters, begin, end - begin);
                backwards.assign(forwards.rbegin(), forwards.rend());
                const bool spellsForwards = words_.contains(forwards);
                if (!spellsForwards && !words_.contains(backwards)) continue;
                run.assign(line.begin() + begin, line.begin() + end);
                // An excused run does not end the search, since a longer or later run may still
                // spell something.
                if (!insideWord(run)) return spellsForwards ? forwards : backwards;
            }
        }
    }
    return std::nullopt;
}

std::optional<Text> BlockedWords::SpelledOn(const LayoutRecord& record, GridSize size) const {
    std::vector<char16_t> shown(size.CellCount(), 0);
    std::vector<bool> decided(size.CellCount(), false);
    const auto show = [&](Point cell, char16_t letter) {
        if (!size.Contains(cell) || decided[size.IndexOf(cell)]) return;
        // A barrier decides its cell too, though it shows as 0: no later entry can put a letter
        // there, and runs break at it.
        decided[size.IndexOf(cell)] = true;
        shown[size.IndexOf(cell)] = letter == kBarrier ? 0 : letter;
    };
    for (const auto& [key, way] : record) {
        if (!way.path.empty()) {
            for (size_t i = 0; i < way.path.size() && i < way.chars.size(); ++i) show(way.path[i], way.chars[i]);
        } else {
            for (int i = 0; i < std::ssize(way.word); ++i) show(way.CellOf(i), way.word[i]);
        }
    }
    const std::vector<std::vector<Point>> paths = WordPaths(record);
    const LetterAt letterAt = [&](Point cell) { return shown[size.IndexOf(cell)]; };
    const InsideWord inside = [&](std::span<const Point> run) { return InsideAnyPath(run, paths); };
    for (int index = 0; index < size.CellCount(); ++index) {
        if (auto spelled = SpelledThrough(size, size.PointAt(index), letterAt, inside)) return spelled;
    }
    return std::nullopt;
}

std::vector<std::vector<Point>> WordPaths(const LayoutRecord& record) {
    std::vector<std::vector<Point>> paths;
    for (const auto& [key, way] : record) {
        // Straight fillers have no direction and Twist's have no word. A Twist word has no
        // direction either, so its path is what lets it through.
        if (way.word.empty() || (way.path.empty() && way.dir == kNoDirection)) continue;
        if (!way.path.empty()) {
            paths.push_back(way.path);
            continue;
        }
        std::vector<Point>& path = paths.emplace_back();
        for (int i = 0; i < std::ssize(way.word); ++i) path.push_back(way.CellOf(i));
    }
    return paths;
}

bool InsideAnyPath(std::span<const Point> run, const std::vector<std::vector<Point>>& paths) {
    // Runs follow the four steps of kLines, while a path follows its word's letters, so a word
    // laid westwards holds the run only in reverse.
    const std::vector<Point> backwards(run.rbegin(), run.rend());
    return std::ranges::any_of(paths, [&](const std::vector<Point>& path) {
        return !std::ranges::search(path, run).empty() || !std::ranges::search(path, backwards).empty();
    });
}

}  // namespace lexmoor

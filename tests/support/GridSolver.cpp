/*
 * Finds words on a letter board by brute force, as a check that does not depend on how the board
 * was made. GridOfPaths reduces a layout to its letters; FindStraight and FindSnake then try every
 * cell as a start. Letters are compared in upper case, and cells absent from the grid match
 * nothing.
 */
#include "support/GridSolver.h"

#include <algorithm>

namespace lexmoor {
namespace {

/// As many cells from `start` on as agree with the word.
std::vector<Point> Follow(const LetterGrid& grid, TextView word, Point start, Point step) {
    // Stops at the first cell that is missing or differs, so a result shorter than the word means
    // that it does not fit here.
    std::vector<Point> run;
    for (Point at = start; run.size() < word.size(); at = at + step) {
        const auto cell = grid.find(at);
        if (cell == grid.end() || ToUpper(cell->second) != ToUpper(word[run.size()])) break;
        run.push_back(at);
    }
    return run;
}

bool Spells(const LetterGrid& grid, Point at, char16_t letter) {
    const auto cell = grid.find(at);
    return cell != grid.end() && ToUpper(cell->second) == ToUpper(letter);
}

void GrowSnake(const LetterGrid& grid, TextView word, std::vector<Point>& snake,
               std::vector<std::vector<Point>>& found) {
    if (snake.size() == word.size()) return found.push_back(snake);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Point next = snake.back() + Point{dx, dy};
            // The step (0, 0) needs no test of its own: it leads back to the last cell, which the
            // snake already contains.
            if (!Spells(grid, next, word[snake.size()]) || std::ranges::count(snake, next) > 0) continue;
            snake.push_back(next);
            GrowSnake(grid, word, snake, found);
            // Takes the cell off again so that the next direction starts from the same snake.
            snake.pop_back();
        }
    }
}

}  // namespace

LetterGrid GridOfPaths(const LayoutRecord& record) {
    LetterGrid grid;
    for (const auto& [key, way] : record) {
        // emplace leaves an occupied cell as it is, so the first letter to arrive stays. Each path
        // needs at least as many chars as cells.
        for (size_t i = 0; i < way.path.size(); ++i) grid.emplace(way.path[i], way.chars[i]);
    }
    return grid;
}

std::vector<std::vector<Point>> FindSnake(const LetterGrid& grid, TextView word) {
    std::vector<std::vector<Point>> found;
    // An empty word has no first letter to start from, and front() on it would be undefined.
    if (word.empty()) return found;
    for (const auto& [start, letter] : grid) {
        if (!Spells(grid, start, word.front())) continue;
        std::vector<Point> snake{start};
        GrowSnake(grid, word, snake, found);
    }
    return found;
}

std::vector<std::vector<Point>> FindStraight(const LetterGrid& grid, TextView word) {
    // All eight directions are tried, so a palindrome such as "ABA" is found twice, once from each
    // end, and a one-letter word eight times at each matching cell.
    constexpr Point kSteps[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    std::vector<std::vector<Point>> runs;
    for (const auto& [start, letter] : grid) {
        for (const Point step : kSteps) {
            std::vector<Point> run = Follow(grid, word, start, step);
            if (run.size() == word.size()) runs.push_back(std::move(run));
        }
    }
    return runs;
}

}  // namespace lexmoor

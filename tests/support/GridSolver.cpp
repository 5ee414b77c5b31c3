#include "support/GridSolver.h"

namespace lexmoor {
namespace {

/// As many cells from `start` on as agree with the word.
std::vector<Point> Follow(const LetterGrid& grid, TextView word, Point start, Point step) {
    std::vector<Point> run;
    for (Point at = start; run.size() < word.size(); at = at + step) {
        const auto cell = grid.find(at);
        if (cell == grid.end() || ToUpper(cell->second) != ToUpper(word[run.size()])) break;
        run.push_back(at);
    }
    return run;
}

}  // namespace

std::vector<std::vector<Point>> FindStraight(const LetterGrid& grid, TextView word) {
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

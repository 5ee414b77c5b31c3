/*
 * Turns what a look shows into swipes: its letters become a grid, a solver finds the word's cells
 * there, and the cells are mapped back to pixel centres in the same look. When a word can be
 * spelled in more than one place, the solver's first answer is taken.
 */
#include "support/JourneyBoard.h"

#include <algorithm>
#include <stdexcept>

namespace lexmoor {

LetterGrid GridOf(const Look& look) {
    LetterGrid grid;
    for (const Look::Cell& cell : look.cells) {
        // A cell without a column or row has no place in the grid. A placed cell needs a letter,
        // as front() has nothing to take from an empty text.
        if (cell.col && cell.row) grid[{*cell.col, *cell.row}] = cell.letter.front();
    }
    return grid;
}

std::vector<Vec2> PixelsOf(const Look& look, const std::vector<Point>& cells) {
    std::vector<Vec2> pixels;
    for (const Point point : cells) {
        const auto cell = std::ranges::find_if(
            look.cells, [point](const Look::Cell& seen) { return seen.col == point.x && seen.row == point.y; });
        if (cell == look.cells.end()) throw std::invalid_argument("no cell at " + point.ToString());
        pixels.push_back(cell->centre);
    }
    return pixels;
}

std::vector<Vec2> StraightSwipeFor(const Look& look, TextView word) {
    const std::vector<std::vector<Point>> runs = FindStraight(GridOf(look), word);
    if (runs.empty()) throw std::invalid_argument(ToUtf8(word) + " is not on the board");
    return PixelsOf(look, runs.front());
}

std::vector<Vec2> SnakeSwipeFor(const Look& look, TextView word) {
    const std::vector<std::vector<Point>> snakes = FindSnake(GridOf(look), word);
    if (snakes.empty()) throw std::invalid_argument(ToUtf8(word) + " is not on the board");
    return PixelsOf(look, snakes.front());
}

std::vector<Text> OpenWords(const Look& look) {
    std::vector<Text> open = look.targets;
    for (const Text& found : look.found) {
        // Upper case on both sides lets a found "cat" strike out the target "CAT".
        std::erase_if(open, [&](const Text& word) { return ToUpper(word) == ToUpper(found); });
    }
    return open;
}

void SwipeWord(Driver& game, TextView word) { game.Swipe(StraightSwipeFor(game.TakeLook(), word)); }

void SwipeSnake(Driver& game, TextView word) { game.Swipe(SnakeSwipeFor(game.TakeLook(), word)); }

}  // namespace lexmoor

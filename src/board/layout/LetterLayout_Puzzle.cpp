/*
 * Turns the grid that a level brings into a `LayoutRecord`. `GenerateNormal` evens out the rows,
 * announces the grid's size and then has `ReadGrid` look up the words. The search takes the cells
 * in order and, where the first letter matches, the directions in order, so equal rows and words
 * give an equal board. Cells that no word covers become fillers.
 */
#include "board/layout/LetterLayout_Puzzle.h"

#include <algorithm>
#include <optional>

#include "board/layout/CharacterStore.h"
#include "data/GameInfoHolder.h"
#include "platform/Log.h"

namespace lexmoor {
namespace {

/// The width that the board's cells share before a type takes its offset.
constexpr float kGridSpan = 1024 - 100;

/// A grid as it is read: rows of equal width.
class Grid {
public:
    explicit Grid(const std::vector<Text>& rows)
        : rows_(rows), size_{rows.empty() ? 0 : static_cast<int>(rows.front().size()), static_cast<int>(rows.size())} {}

    GridSize Size() const { return size_; }
    char16_t At(Point cell) const { return rows_[cell.y][cell.x]; }

    /// The placement of a word that starts at this cell, if any.
    std::optional<PutWay> MatchFrom(Point start, const Text& word) const {
        // A word of fewer than two letters has no direction and is not placed. The first letter is
        // checked here, so `Spells` starts at the second.
        if (word.size() < 2 || At(start) != word.front()) return std::nullopt;
        for (int dir = kFirstDirection; dir <= kLastDirection; ++dir) {
            if (Spells(start, dir, word)) return PutWay(word, start.x, start.y, dir, 0);
        }
        return std::nullopt;
    }

private:
    bool Spells(Point start, int dir, const Text& word) const {
        for (int i = 1; i < std::ssize(word); ++i) {
            const Point cell = start + Point::Dirs[dir] * i;
            if (!size_.Contains(cell) || At(cell) != word[i]) return false;
        }
        return true;
    }

    // Held by reference: the rows must outlive the grid. `At` relies on rows as wide as the first,
    // which `EvenRows` provides.
    const std::vector<Text>& rows_;
    GridSize size_;
};

std::optional<PutWay> Find(const Grid& grid, const Text& word) {
    for (int index = 0; index < grid.Size().CellCount(); ++index) {
        if (auto way = grid.MatchFrom(grid.Size().PointAt(index), word)) return way;
    }
    return std::nullopt;
}

}  // namespace

float LetterLayout_Puzzle::CellSide(GridSize size, int type) {
    // Type 7 on a grid of 8 by 8 gives (924 - 100) / 8 = 103. The 1 in `max` keeps an empty grid
    // from dividing by zero.
    return (kGridSpan - static_cast<float>(OffsetOf(type))) /
           static_cast<float>(std::max({size.columns, size.rows, 1}));
}

std::vector<Text> LetterLayout_Puzzle::EvenRows(std::vector<Text> rows, TextView alphabet) {
    if (rows.empty()) return rows;
    const size_t width = rows.front().size();
    for (size_t y = 1; y < rows.size(); ++y) {
        Text& row = rows[y];
        if (row.size() == width) continue;
        LogWarning("Row {0} of the puzzle's grid has {1} letters, not {2}.", y + 1, row.size(), width);
        for (size_t x = row.size(); x < width; ++x) {
            // The letter follows from the cell, not from chance, so the filling repeats on the
            // next visit. In a grid 5 wide, the cell (3, 2) takes index 13, wrapped at the
            // alphabet's end.
            row.push_back(alphabet.empty() ? u'A' : alphabet[(y * width + x) % alphabet.size()]);
        }
        row.resize(width);
    }
    return rows;
}

LayoutRecord LetterLayout_Puzzle::ReadGrid(const std::vector<Text>& rows, const std::vector<Text>& words) {
    const Grid grid(rows);
    LayoutRecord record;
    std::vector<bool> claimed(grid.Size().CellCount(), false);
    for (const Text& item : words) {
        const Text word = ToUpper(item);
        // A word listed twice, or again in another case, keeps its first placement.
        if (record.contains(word)) continue;
        const std::optional<PutWay> way = Find(grid, word);
        if (!way) continue;
        for (int i = 0; i < std::ssize(word); ++i) claimed[grid.Size().IndexOf(way->CellOf(i))] = true;
        record.Add(word, *way);
    }
    int filler = 0;
    for (int index = 0; index < grid.Size().CellCount(); ++index) {
        const Point cell = grid.Size().PointAt(index);
        if (!claimed[index]) AddFiller(record, filler++, grid.At(cell), cell);
    }
    return record;
}

void LetterLayout_Puzzle::GenerateNormal() {
    const auto* level = GameInfoHolder::Instance()->currentLevel()->As<WordPuzzle>();
    // Without a `WordPuzzle` the type is 0 and there are no rows or words, so the grid is 0 by 0.
    const int type = level ? level->type : 0;
    const std::vector<Text> rows =
        EvenRows(level ? level->layout : std::vector<Text>(), CharacterStore::GetLanguageChar());
    const std::vector<Text> levelWords = level ? level->puzzleItems : std::vector<Text>();
    TakeWords(levelWords);

    const GridSize size = Grid(rows).Size();
    BeginGrid(size, CellSide(size, type));
    // `BeginGrid` empties `BackWays`, so the record is set after it.
    BackWays = ReadGrid(rows, levelWords);
    KeepsItsBoard();
}

}  // namespace lexmoor

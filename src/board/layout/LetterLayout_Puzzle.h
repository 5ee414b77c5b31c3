#pragma once

#include <array>

#include "board/layout/LetterLayout.h"

namespace lexmoor {

/// The board of a Puzzle level, which brings its own grid: each word is looked for in it along a straight line, and
/// the other letters are fillers. Nothing is random and nothing is saved.
class LetterLayout_Puzzle : public LetterLayout {
public:
    /// How much narrower the board is, by the level's type, in canvas units.
    static constexpr std::array<int, 11> ModeOffset{0, 70, 0, 0, 0, 55, 55, 100, 0, 0, 0};

    static int OffsetOf(int type) { return type >= 0 && type < std::ssize(ModeOffset) ? ModeOffset[type] : 0; }
    /// The side of a cell of a grid of this size, on the board of this type.
    static float CellSide(GridSize size, int type);
    /// Rows as wide as the first: a longer one is cut, and a shorter one is filled from `alphabet`. Either is logged.
    static std::vector<Text> EvenRows(std::vector<Text> rows, TextView alphabet);
    /// Each word, upper-cased, at its first place in row-major order (the lower direction code first at one cell),
    /// and then every cell that no word claimed. A word that is not in the grid has no entry.
    static LayoutRecord ReadGrid(const std::vector<Text>& rows, const std::vector<Text>& words);

private:
    void GenerateNormal() override;
};

}  // namespace lexmoor

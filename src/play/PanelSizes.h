#pragma once

#include <optional>

#include "data/Mode.h"
#include "platform/Geometry.h"

namespace lexmoor {

/// A sized grid, and the screen it is shown on.
struct GridShape {
    float keySize = 0;  ///< The side of a cell.
    int maxRow = 0;
    int maxCol = 0;
    bool isRect = false;  ///< Not square.
    int screenProp = 1;   ///< 0 is wide, 1 normal and 2 narrow.
    bool isVerticalScreen = true;
};

/// The rectangles of a grid mode's screen.
struct PanelSizes {
    static constexpr float kSide = 1024;
    static constexpr float kWordPanelHeight = 280;
    static constexpr float kGamePanelHeight = 1330;
    /// Between the clue card and the board's card.
    static constexpr float kCardGap = 24;
    static constexpr float kLeastBoardScale = 0.72f;

    /// None leaves it as it is.
    std::optional<Vec2> gamePanel;
    Vec2 board;
    Vec2 wordPanel;
    /// From the board's edge to its letters.
    float letterInset = 0;
    /// Puzzle's board shrinks to leave its clues the room they need.
    float boardScale = 1;

    static PanelSizes ForGrid(Mode mode, const GridShape& grid);
    /// Puzzle mode gives its clues what the grid leaves, by the level's type and the rows that the clues take, or
    /// the room that those rows need if that is more: the board shrinks for them, down to `kLeastBoardScale`, after
    /// which the clues scroll.
    static PanelSizes ForClues(int puzzleType, int clueRows, const GridShape& grid);
};

}  // namespace lexmoor

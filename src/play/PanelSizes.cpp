/*
 * Computes a grid screen's rectangles as plain numbers, without touching a node. Ordinary grids
 * start from a 1024 square and adjust its sides when the grid is not square; Puzzle shares a fixed
 * height between clues and board, and shrinks the board when the clues need more.
 */
#include "play/PanelSizes.h"

#include "board/layout/LetterLayout_Puzzle.h"
#include "panels/puzzle/ClueBoardPlan.h"

namespace lexmoor {
namespace {

constexpr float kWideInset = 50;
constexpr float kNarrowInset = 25;
constexpr int kNarrowScreen = 2;

/// How much narrower, and how much taller, a grid that is not square is than a square one.
Vec2 RoomFor(Mode mode, const GridShape& grid) {
    if (!grid.isRect) return {};
    // Wide screens (0) make the board two cells narrower, normal ones one narrower and one taller,
    // narrow ones (2) two taller.
    if (mode == Mode::Daily) return Vec2{kNarrowScreen - grid.screenProp, grid.screenProp} * grid.keySize;
    if (mode != Mode::Twist) return {0, grid.keySize};
    // Four columns take one row fewer, so `screenProp` 2 adds one row; 0 stays 0 instead of going
    // negative.
    const int extraRows = grid.screenProp - (grid.maxCol == 4 && grid.screenProp > 0 ? 1 : 0);
    return Vec2{0, extraRows} * grid.keySize;
}

/// The clue panel's height over a square grid that has given up `offset` of its side.
float ClueHeight(int puzzleType, int clueRows, float offset) {
    switch (puzzleType) {
        case 1: return clueRows == 1 ? 300 : 300 + offset;
        case 5: return clueRows < 3 ? 350 : 300 + offset;
        case 6: return clueRows < 3 ? 330 : 300 + offset;
        case 7:
        case 10: return 330 + offset;
        default: return 300;
    }
}

}  // namespace

PanelSizes PanelSizes::ForGrid(Mode mode, const GridShape& grid) {
    const Vec2 room = RoomFor(mode, grid);
    PanelSizes sizes;
    if (grid.isVerticalScreen) {
        sizes.board = {kSide - room.x, kSide + room.y};
        sizes.gamePanel = {sizes.board.x, kGamePanelHeight + room.y};
    } else {
        // The height stays at `kSide` here, so both parts of the room come off the width.
        sizes.board = {kSide - room.x - room.y, kSide};
    }
    sizes.wordPanel = {sizes.board.x, kWordPanelHeight};
    sizes.letterInset = mode == Mode::Daily || mode == Mode::Twist ? kNarrowInset : kWideInset;
    return sizes;
}

PanelSizes PanelSizes::ForClues(int puzzleType, int clueRows, const GridShape& grid) {
    const auto offset = static_cast<float>(LetterLayout_Puzzle::OffsetOf(puzzleType));
    const float side = kSide - offset;
    // A 6-column, 5-row grid of 100-unit cells makes the board 100 lower, and `given` hands those
    // 100 to the clues.
    const float missingRows = grid.keySize * static_cast<float>(grid.maxCol - grid.maxRow);
    const Vec2 board{side, side - missingRows};
    const float given = ClueHeight(puzzleType, clueRows, offset) + missingRows;
    const float needed = clues::HasForm(puzzleType) ? clues::BandOf(puzzleType, clueRows).viewportTop +
                                                          clues::RowsHeight(puzzleType, clueRows) + clues::kWindowInset
                                                    : 0;
    const float room = kGamePanelHeight - kCardGap;
    // For a board 1024 high, `room` is 1306 and the clues are capped at 1306 - 737.28 = 568.72.
    // Clues of 500 give a board scale of 806 / 1024, about 0.79; at the cap it is 0.72.
    const float clues = std::min(std::max(given, needed), room - board.y * kLeastBoardScale);
    return {.gamePanel = std::nullopt,
            .board = board,
            .wordPanel = {side, clues},
            .letterInset = kWideInset,
            .boardScale = std::min(1.f, (room - clues) / board.y)};
}

}  // namespace lexmoor

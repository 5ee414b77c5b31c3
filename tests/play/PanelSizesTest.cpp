/*
 * Checks the sizes that PanelSizes gives the board, the word panel and the game panel, first for
 * plain grids in several modes and then for grids with clues. The expected sizes stand in tables,
 * and the clue cases are also held against rules that tie the two cards and the board's scale
 * together.
 */
#include <gtest/gtest.h>

#include "panels/puzzle/ClueBoardPlan.h"
#include "play/PanelSizes.h"

namespace lexmoor {
namespace {

// Cells of 100 and one row more than columns, which is what makes the grid oblong.
GridShape Oblong(int columns, int screenProp, bool isVerticalScreen = true) {
    return {100, columns + 1, columns, true, screenProp, isVerticalScreen};
}

TEST(PanelSizes, AnOblongGridGrowsOnATallScreenAndNarrowsOnAWideOne) {
    struct Case {
        const char* name;
        Mode mode;
        GridShape grid;
        Vec2 board;
        std::optional<Vec2> gamePanel;
    };
    const Case cases[] = {
        {"square", Mode::Daily, {100, 6, 6, false, 2, true}, {1024, 1024}, Vec2{1024, 1330}},
        {"one more row", Mode::Hide, Oblong(6, 0), {1024, 1124}, Vec2{1024, 1430}},
        {"tablet", Mode::Normal, Oblong(6, 0, false), {924, 1024}, std::nullopt},
        {"daily, narrow", Mode::Daily, Oblong(9, 2), {1024, 1224}, Vec2{1024, 1530}},
        {"daily, 9:16", Mode::Daily, Oblong(9, 0), {824, 1024}, Vec2{824, 1330}},
        {"twist, four columns", Mode::Twist, Oblong(4, 1), {1024, 1024}, Vec2{1024, 1330}},
        {"twist, narrow", Mode::Twist, Oblong(5, 2), {1024, 1224}, Vec2{1024, 1530}},
    };
    // Where a game panel is expected, it is 306 higher than the board, so a board that grows from
    // 1024 to 1124 takes it from 1330 to 1430. The tablet case has none.
    for (const auto& [name, mode, grid, board, gamePanel] : cases) {
        const PanelSizes sizes = PanelSizes::ForGrid(mode, grid);
        EXPECT_EQ(sizes.board, board) << name;
        EXPECT_EQ(sizes.wordPanel, Vec2(board.x, 280)) << name;
        EXPECT_EQ(sizes.gamePanel, gamePanel) << name;
    }
}

TEST(PanelSizes, CluesTakeTheRowsThatTheGridLacksOrTheRoomTheirRowsNeed) {
    // What is left for the clue card once a board 924 high has shrunk to its least scale.
    constexpr float kMostClues =
        PanelSizes::kGamePanelHeight - PanelSizes::kCardGap - 924 * PanelSizes::kLeastBoardScale;
    struct Case {
        int type, clueRows;
        Vec2 board, wordPanel;
    };
    const Case cases[] = {{1, 1, {954, 854}, {954, 400}},
                          {1, 2, {954, 854}, {954, 470}},
                          {5, 2, {969, 869}, {969, 450}},
                          {6, 3, {969, 869}, {969, 469}},
                          {7, 1, {924, 824}, {924, 530}},
                          {10, 1, {1024, 924}, {1024, 430}},
                          {4, 1, {1024, 924}, {1024, 400}},
                          {99, 1, {1024, 924}, {1024, 400}},
                          {3, 3, {1024, 924}, {1024, 469}},
                          // Four pairs would squeeze the board below its least, so they scroll.
                          {10, 4, {1024, 924}, {1024, kMostClues}}};
    for (const auto& [type, clueRows, board, wordPanel] : cases) {
        SCOPED_TRACE(testing::Message() << "type " << type << ", rows " << clueRows);
        // Seven rows of eight columns: the grid lacks one row, so each expected board is 100 lower
        // than it is wide.
        const PanelSizes sizes = PanelSizes::ForClues(type, clueRows, {.keySize = 100, .maxRow = 7, .maxCol = 8});
        EXPECT_EQ(sizes.board, board);
        EXPECT_EQ(sizes.wordPanel, wordPanel);
        // The two cards keep apart, and the board shrinks no further than its least.
        EXPECT_LE(sizes.wordPanel.y + PanelSizes::kCardGap + sizes.board.y * sizes.boardScale + 0.01f,
                  PanelSizes::kGamePanelHeight + 0.02f);
        EXPECT_GE(sizes.boardScale, PanelSizes::kLeastBoardScale);
        // At the least scale the clues may scroll, so only a board above it has to leave room for
        // all their rows.
        if (clues::HasForm(type) && sizes.boardScale > PanelSizes::kLeastBoardScale) {
            EXPECT_GE(sizes.wordPanel.y, clues::BandOf(type, clueRows).viewportTop + clues::RowsHeight(type, clueRows) +
                                             clues::kWindowInset);
        }
    }
}

}  // namespace
}  // namespace lexmoor

/*
 * Resizes a grid screen whenever `LetterLayout` reports a sized grid: the cell size and the row
 * and column counts go into a `GridShape`, and the rectangles that `PanelSizes` derives are
 * applied. The listener lives only while the view is enabled, so a disabled view ignores another
 * mode's grid.
 */
#include "play/GridPlayView.h"

#include "board/layout/LetterLayout.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "panels/LetterGridLayout.h"
#include "play/PanelSizes.h"
#include "services/ADClient.h"
#include "shell/SystemInfoAccess.h"

namespace lexmoor {
namespace {

constexpr float kScaleOverBanner = 0.95f;

GridShape CurrentGrid(bool isRect) {
    return {.keySize = LetterLayout::KeySize(),
            .maxRow = LetterLayout::MaxRow,
            .maxCol = LetterLayout::MaxCol,
            .isRect = isRect,
            .screenProp = static_cast<int>(SystemInfoAccess::screenProp),
            .isVerticalScreen = SystemInfoAccess::isVerticalScreen};
}

int CurrentPuzzleType() {
    // A level that is not a `WordPuzzle` counts as type 0, which gets the default clue height.
    const auto* level = GameInfoHolder::Instance()->currentLevel()->As<WordPuzzle>();
    return level ? level->type : 0;
}

bool ShrinksForBanner(Mode mode) { return mode != Mode::Twist && mode != Mode::Scroll && mode != Mode::Puzzle; }

}  // namespace

void GridPlayView::OnEnable() {
    PlayGameView::OnEnable();
    LetterLayout::OnLayoutChange.AddWhileEnabled(this, &GridPlayView::OnLayoutChange);
}

void GridPlayView::LayoutLetterView() {
    PlayGameView::LayoutLetterView();
    if (ShrinksForBanner(ScreenMode()) && ADClient::Instance()->ShouldShowBannerAD()) {
        GamePanelRect->SetScale(kScaleOverBanner);
    }
}

void GridPlayView::OnLayoutChange(bool isRect) {
    const GridShape grid = CurrentGrid(isRect);
    // Daily shares Normal's screen, so `ScreenMode()` cannot tell them apart and `GameData` is
    // asked.
    const PanelSizes sizes = ScreenMode() == Mode::Puzzle
                                 ? PanelSizes::ForClues(CurrentPuzzleType(), GridLayout->ChipRowCount(), grid)
                                 : PanelSizes::ForGrid(GameData::IsDaily() ? Mode::Daily : ScreenMode(), grid);
    // Puzzle's sizes carry no game panel, nor do those of a screen that is not vertical.
    if (sizes.gamePanel) GamePanelRect->SetSize(*sizes.gamePanel);
    letterTrayRect->SetSize(sizes.board).SetScale(sizes.boardScale);
    gridLayoutRect->SetSize(sizes.wordPanel);
    if (LetterWheel) LetterWheel->Stretch(Insets::All(sizes.letterInset));
}

}  // namespace lexmoor

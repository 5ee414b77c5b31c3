/*
 * Fills the level grid for the current series and animates its buttons in and out with the screen.
 * When the screen is about to appear, `SetView` writes the title, assigns levels to buttons and
 * scales the grid, and `ShowCells` then brings the buttons in one after another. `shownCells_`
 * links these steps: it tells how many buttons at the front of `allCells_` are in use.
 */
#include "screens/levels/SelectLevelView.h"

#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "data/LevelData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "screens/SeriesColors.h"
#include "screens/levels/LevelSelectCell.h"
#include "screens/levels/SelectLevelViewController.h"
#include "shell/BackgroundControl.h"

namespace lexmoor {
namespace {

constexpr float kCellStagger = 0.05f;

const SeriesRef& CurrentSeries() { return GameInfoHolder::Instance()->currentSeries; }

}  // namespace

void SelectLevelView::OnStart() {
    SelectLevelViewController& controller = *SelectLevelViewController::Instance();
    // Added ahead of `ShowCells`, which needs the count and the buttons that `SetView` prepares.
    controller.onViewWillAppear.Add(this, &SelectLevelView::SetView);
    controller.onViewWillAppear.Add(this, &SelectLevelView::ShowCells);
    controller.onViewWillDisAppear.Add(this, &SelectLevelView::HideCells);
}

void SelectLevelView::SetView() {
    seriesNameText->SetText(CurrentSeries()->name).SetColor(ColorConfig::currentSeriesTextColor());
    titleBanner->SetColor(SeriesColor(CurrentSeries()));
    BackgroundControl::Instance()->SetBackgrounImage();
    setLevelCellParent();
    ShrinkToFit();
}

void SelectLevelView::setLevelCellParent() {
    const WordSeries& series = *CurrentSeries();
    shownCells_ = series.levels;
    // The pool only grows. Going from a series of 20 levels to one of 12 makes no buttons and
    // leaves the last 8 inactive.
    while (std::ssize(allCells_) < shownCells_) {
        allCells_.push_back(gridLayout->node().Instantiate(cellTemplate, "Level").Get<LevelSelectCell>());
    }
    for (int i = 0; i < std::ssize(allCells_); ++i) allCells_[i]->node().SetActive(i < shownCells_);

    const std::vector<LevelRef>& levels = LevelData::Instance()->allLevelsData;
    // `firstLevelAtSet` counts from 1, so a series that starts at level 21 begins at index 20.
    // `at` throws if a series runs past the end of the list.
    for (int i = 0; i < shownCells_; ++i) allCells_[i]->setView(levels.at(series.firstLevelAtSet - 1 + i), series, i);
    gridLayout->rightToLeft = LanguageService::IsCurrentArabic();
    gridLayout->Invalidate();
}

void SelectLevelView::ShrinkToFit() {
    // The buttons have just changed, so the grid must be laid out before its height can be
    // trusted.
    gridLayout->ArrangeIfStale();
    Node& grid = gridLayout->node();
    // A grid 1500 high in a parent of 1200 is scaled to 0.8; one that already fits stays at 1 and
    // is not enlarged.
    grid.SetScale(std::min(1.f, grid.Parent()->Size().y / grid.Size().y));
}

void SelectLevelView::ShowCells() {
    for (int i = 0; i < shownCells_; ++i) allCells_[i]->AppearAfter(i * kCellStagger);
}

void SelectLevelView::HideCells() {
    for (int i = 0; i < shownCells_; ++i) allCells_[i]->DisappearAfter(i * kCellStagger);
}

}  // namespace lexmoor

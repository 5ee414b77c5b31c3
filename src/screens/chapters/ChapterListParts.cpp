/*
 * Ties the recycling list to ChapterSelectView, which empties a row object before filling it for
 * its new index, and refills the list on each enable after the first start.
 */
#include "screens/chapters/ChapterListParts.h"

#include "screens/chapters/ChapterSelectView.h"
#include "screens/chapters/ChapterSelectViewCell.h"

namespace lexmoor {

void OnCellScroll::ScrollCellIndex(int index) {
    ChapterSelectViewCell& cell = *node().Get<ChapterSelectViewCell>();
    ChapterSelectView::Instance()->onReuseCell(cell);
    ChapterSelectView::Instance()->onSetupCell(cell, index);
}

void InitOnStart::OnStart() {
    Fill();
    isFirstIn_ = false;
}

void InitOnStart::OnEnable() {
    // Does nothing until OnStart has made the first fill.
    if (!isFirstIn_) Fill();
}

void InitOnStart::Fill() {
    RecyclingList& loopRect = *node().Get<RecyclingList>();
    loopRect.SetTotalCount(ChapterSelectView::numbersOfTotalRowCount());
    loopRect.RefillCells();
}

}  // namespace lexmoor

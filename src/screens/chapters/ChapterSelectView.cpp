/*
 * Keeps the chapter list at the chapter in play and shows what has just been unlocked. Rows come
 * in through onReuseCell and onSetupCell, and itemCell_ holds those that have been set up. On
 * appearing, the view scrolls and then either marks the series in play or, with FinishChapter or
 * FinishSeries set, runs a timed unlock: input is held, the finished row is looked for, then
 * animated. Until that animation the flags make rows fill with the earlier reach, so they must be
 * set before the screen appears.
 */
#include "screens/chapters/ChapterSelectView.h"

#include "data/ChapterData.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "play/tutorials/GuideViewController.h"
#include "screens/chapters/ChapterSelectViewCell.h"
#include "screens/chapters/SelectChapterViewController.h"
#include "screens/chapters/WordSetBtn.h"
#include "services/ADClient.h"
#include "shell/ApplicationController.h"
#include "shell/GUIEventHandler.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

constexpr float kInitDelay = 0.2f;
constexpr float kFindDelay = 0.2f;
constexpr float kUnlockDelay = 0.4f;
constexpr float kOpenChapterDelay = 0.6f;
constexpr float kButtonHoldSeconds = 2;
constexpr float kListHoldSeconds = 2.2f;
constexpr float kChapterBackHoldSeconds = 2.2f;
constexpr float kSeriesBackHoldSeconds = 1.5f;

/// A row that the list keeps in reserve still shows its last chapter, out of sight.
bool IsInView(const ChapterSelectViewCell* row) { return !row->node().IsHidden(); }

}  // namespace

int ChapterSelectView::numbersOfTotalRowCount() { return std::ssize(ChapterData::Table()); }

float ChapterSelectView::ScrollFractionFor(int row, int rowCount, float viewHeight) {
    // A single row would make steps zero, and the next line divides by it.
    if (rowCount <= 1) return 0;
    const float steps = rowCount - 1;
    const float place = row / steps;
    // The second term shifts the row from the edge towards the middle. With 11 rows and a view
    // 1808 high, which is 4 rows, row 5 gives 0.5, row 2 gives 0.2 - 0.3 * 4 / 10 = 0.08, and row
    // 0 gives -0.2, clamped to 0.
    return std::clamp(place + (place - 0.5f) * (viewHeight / rowHeight) / steps, 0.f, 1.f);
}

void ChapterSelectView::OnStart() {
    CallLater("Init", kInitDelay, &ChapterSelectView::Init);
    SelectChapterViewController& controller = *SelectChapterViewController::Instance();
    controller.onViewWillAppear.Add(this, &ChapterSelectView::ActionOnViewWillAppear);
    controller.onViewWillDisAppear.Add(this, &ChapterSelectView::ActionOnViewWillDisappear);
    GuideViewController::Instance()->onGuideViewPresent.Add(this, &ChapterSelectView::LiftForGuide);
    GuideViewController::Instance()->onGuideViewDismiss.Add(this, &ChapterSelectView::DropAfterGuide);
}

void ChapterSelectView::OnDisable() {
    CancelCall("EnableWordSetBtnResponse");
    // The flag is shared by all series buttons and outlives this view. With the pending call
    // cancelled, nothing else here would turn it on again.
    WordSetBtn::buttonCanResponse = true;
}

void ChapterSelectView::Init() {
    // Waking the node lets InitOnStart fill the list, so the search below waits a moment to have
    // rows to look through.
    list->node().SetActive(true);
    CallLater("FindCurrentPlayingChapter", kFindDelay, &ChapterSelectView::FindCurrentPlayingChapter);
}

// The rows

void ChapterSelectView::onReuseCell(ChapterSelectViewCell& row) {
    // onSetupCell appends the row again, so without this a reused row would stand in itemCell_
    // twice.
    std::erase(itemCell_, &row);
    row.Reset();
}

void ChapterSelectView::onSetupCell(ChapterSelectViewCell& row, int index) {
    const Reach reach = Reach::Current();
    // While an unlock is pending the row is drawn as it was before, which gives the animation a
    // locked or playing state to start from.
    row.SetupCellView(ChapterData::Table().at(index), FinishChapter || FinishSeries ? reach.Previous() : reach);
    itemCell_.push_back(&row);
}

void ChapterSelectView::SetPosition() {
    ADClient& ads = *ADClient::Instance();
    const float height = ADClient::screenSize.y - (ads.ShouldShowBannerAD() ? ads.UIBannerAdHeight() : 0);
    const int row = GameInfoHolder::Instance()->currentChapter->indexOfAllChapter;
    list->SetFraction(ScrollFractionFor(row, numbersOfTotalRowCount(), height));
}

void ChapterSelectView::FindCurrentPlayingChapter() { FindChapterOf(GameData::UnlockLevel()); }

void ChapterSelectView::FindLastPlayingChapter() { FindChapterOf(GameData::UnlockLevel() - 1); }

void ChapterSelectView::FindChapterOf(int level) {
    const auto found = std::ranges::find_if(
        itemCell_, [level](const ChapterSelectViewCell* row) { return IsInView(row) && row->Holds(level); });
    // Null when the level's row is not in view; callers have to allow for that.
    currentPlayingCell_ = found == itemCell_.end() ? nullptr : *found;
    // A finished chapter needs no series marked, since PlayChapterCompleteAnimation completes all
    // of the row's buttons.
    if (!currentPlayingCell_ || FinishChapter) return;

    const WordSeries& series = *GameInfoHolder::Instance()->currentSeries;
    // UnlockNextSeries completes the marked button and opens the one after it. With currentSeries
    // at index 2, button 1 is marked, so that 2 is the one to open.
    FinishSeries ? currentPlayingCell_->FindSeriesBefore(series) : currentPlayingCell_->FindSeries(series);
}

// Coming and going

void ChapterSelectView::ActionOnViewWillAppear() {
    blockLayer->SetActive(false);
    // Scrolling comes before any search, because FindChapterOf passes over rows that are out of
    // view.
    SetPosition();
    for (ChapterSelectViewCell* row : itemCell_) row->ShowButtons();
    if (FinishChapter || FinishSeries) return BeginUnlock();

    FindCurrentPlayingChapter();
    if (currentPlayingCell_) currentPlayingCell_->UpdateProgressText();
}

void ChapterSelectView::ActionOnViewWillDisappear() {
    for (ChapterSelectViewCell* row : itemCell_) row->HideButtons();
}

// The unlock

void ChapterSelectView::BeginUnlock() {
    UIViewController::Instance()->DisableButtonFor(kButtonHoldSeconds);
    WordSetBtn::buttonCanResponse = false;
    CallLater("EnableWordSetBtnResponse", kButtonHoldSeconds, [] { WordSetBtn::buttonCanResponse = true; });
    blockLayer->SetActive(true);
    CallLater("enableScrollViewVerticalScroll", kListHoldSeconds, [this] { blockLayer->SetActive(false); });

    // After a finished chapter the unlock level is already in the next one. If the chapter ended
    // at level 20 and the unlock level is 21, the search is for 20.
    CallLater(
        "FindChapter", kFindDelay,
        FinishChapter ? &ChapterSelectView::FindLastPlayingChapter : &ChapterSelectView::FindCurrentPlayingChapter);
    // Has to come later than the search at 0.2 s, whose row it animates.
    CallLater("UnlockNextChapterOrSeriesOnEnable", kUnlockDelay, &ChapterSelectView::UnlockNextChapterOrSeriesOnEnable);
}

void ChapterSelectView::UnlockNextChapterOrSeriesOnEnable() {
    // Both flags are cleared before the animations, so that rows filled from here on take the
    // current reach and FindChapterOf marks a series again. A finished chapter wins when both are
    // set.
    const bool finishedChapter = std::exchange(FinishChapter, false);
    FinishSeries = false;
    DisableApplicationEscapeFor(finishedChapter ? kChapterBackHoldSeconds : kSeriesBackHoldSeconds);
    if (!finishedChapter) GUIEventHandler::Instance()->onFinishSeriesAtChapterSelectPage();

    if (!currentPlayingCell_) return SkipUnlock();
    finishedChapter ? UnlockNextChapter() : currentPlayingCell_->UnlockNextSeries();
}

void ChapterSelectView::UnlockNextChapter() {
    const ChapterSelectViewCell* finished = currentPlayingCell_;
    currentPlayingCell_->PlayChapterCompleteAnimation();

    // After the last chapter, the unlock level is still in the finished row.
    FindCurrentPlayingChapter();
    // With the next chapter's row out of view there is nothing to animate; it will be filled as
    // open when it scrolls in.
    if (!currentPlayingCell_ || currentPlayingCell_ == finished) return;
    // The call is made on the row, not on this view, so the row's Reset cancels it if the list
    // reuses the row within the 0.6 s.
    currentPlayingCell_->CallLater("playStartPlayingChapterAnimation", kOpenChapterDelay,
                                   &ChapterSelectViewCell::playStartPlayingChapterAnimation);
}

// The rows in view were laid out as they were before the unlock.
void ChapterSelectView::SkipUnlock() {
    // The flags are already clear here, so the refill draws the rows with the current reach,
    // without animation.
    list->RefillCells();
    SetPosition();
    FindCurrentPlayingChapter();
}

void ChapterSelectView::DisableApplicationEscapeFor(float seconds) {
    ApplicationController::Instance()->HoldEscape(*this);
    CallLater("EnableApplicationEscape", seconds, [this] { ApplicationController::Instance()->ReleaseEscape(*this); });
}

// The tutorial

void ChapterSelectView::LiftForGuide(std::string_view type) {
    if (type != guide::kFirstCompleteOneScript || !currentPlayingCell_) return;
    // The row may have no marked button, and then lift_ stays as it was. The added Canvas is what
    // DropAfterGuide removes.
    if (WordSetBtn* button = currentPlayingCell_->currentPlayingSetBtn())
        lift_ = &button->node().Add<Canvas>(guide::kLiftedOrder);
}

void ChapterSelectView::DropAfterGuide(std::string_view type) {
    if (type == guide::kFirstCompleteOneScript && lift_) lift_->node().Remove(lift_);
}

}  // namespace lexmoor

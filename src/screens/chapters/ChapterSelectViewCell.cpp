/*
 * Builds and animates one row of the chapter list. Reset empties the row object and SetupCellView
 * fills it for a chapter, drawing its series buttons from the shared pool; the two must alternate,
 * because AddButtons only appends. setOnTray_ runs parallel to the chapter's wordSeriesInChapter,
 * so an index found in one is used in the other. The view marks the button in play through
 * FindSeries or FindSeriesBefore, and the unlock animations then work on that button and on the
 * row's single animation_.
 */
#include "screens/chapters/ChapterSelectViewCell.h"

#include "data/LanguageService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "screens/chapters/SelectChapterViewController.h"
#include "screens/chapters/WordSetObjectPool.h"

namespace lexmoor {
namespace {

constexpr Vec2 kTraySize{956, 200};
constexpr Vec2 kTrayPosition{22, 2};
constexpr Vec2 kBadgePosition{-31, 66};
constexpr int kShortTraySeries = 4;
constexpr float kShortTrayShare = 0.6f;
constexpr Vec2 kShortTrayBadgePosition{-190, 66};
constexpr float kLockedTintAlpha = 0.5f;

constexpr float kButtonStagger = 0.15f;
constexpr float kCompleteSeconds = 0.5f;
constexpr float kBadgeDropScale = 1.5f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kTraySwell = 1.17f;

}  // namespace

int ChapterSelectViewCell::PictureIndex(int chapterIndex, int pictureCount) {
    if (chapterIndex == 0 || pictureCount <= 1) return 0;
    // Skips picture 0 and cycles through the rest. With 4 pictures, chapters 1, 2 and 3 get 1, 2
    // and 3, and chapter 4 gets 3 % 3 + 1 = 1. The check above also keeps the divisor from being
    // zero.
    return (chapterIndex - 1) % (pictureCount - 1) + 1;
}

void ChapterSelectViewCell::OnStart() {
    LanguageService::ChangeLanguageEvent.Add(this, &ChapterSelectViewCell::ShowTexts);
}

void ChapterSelectViewCell::Reset() {
    // Animations and delayed calls end first; otherwise one begun for the old chapter could still
    // open a button or fade the mask on the new one.
    animation_.Kill();
    CancelAllCalls();
    // The list is emptied as it is walked, so the row keeps no handle to a button that the pool
    // may give to another row.
    for (WordSetBtn* button : std::exchange(setOnTray_, {})) {
        button->Settle();
        WordSetObjectPool::Instance()->Return(button);
    }
    currentPlayingSetBtn_ = nullptr;

    // A killed animation leaves its values halfway, and a finished opening leaves the mask at
    // alpha 0. Everything the two animations change is put back here, or a locked chapter could
    // show without its tint.
    bgImgColorMask->SetAlpha(kLockedTintAlpha);
    wordSetTrayIMGRt->SetScale(1);
    chapterProgressText->node().SetScale(1);
    chapterCompletedBadge->SetColor(kWhite);
    chapterCompletedBadge->node().SetScale(1);
    CompletedChapterCanvasGroup->SetAlpha(0);
}

void ChapterSelectViewCell::SetupCellView(ChapterRef chapter, Reach reach) {
    chapter_ = std::move(chapter);
    const WordSetState state = reach.StateOf(*chapter_);
    // Kept in a field because ShowTexts runs again when the language changes, with no reach at
    // hand.
    showsComplete_ = state == WordSetState::Complete;
    chapterCompletedBadge->SetEnabled(showsComplete_);
    chapterProgressText->SetEnabled(state != WordSetState::Lock);
    bgImgColorMask->SetEnabled(state == WordSetState::Lock);

    LayOutForScript();
    ShowPicture();
    ShowTexts();
    AddButtons(reach);
}

// Arabic mirrors the row.
void ChapterSelectViewCell::LayOutForScript() {
    const bool mirrored = LanguageService::IsCurrentArabic();
    const Vec2 mirror{mirrored ? -1 : 1, 1};
    const Vec2 start = mirrored ? anchor::kBottomRight : anchor::kBottomLeft;
    const Vec2 end = mirrored ? anchor::kBottomLeft : anchor::kBottomRight;
    const auto pinText = [](Label& label, Vec2 side) {
        label.SetAlignment({side.x, 0.5f}).node().SetAnchor(side).SetPivot(side);
    };
    pinText(*chapterNameText, start);
    pinText(*chapterProgressText, end);

    const bool isShort = std::ssize(chapter_->wordSeriesInChapter) <= kShortTraySeries;
    // The mirror only turns the sign of x: the tray sits at 22 from the left edge, or at -22 from
    // the right one. With up to 4 series its width is 956 * 0.6 = 573.6, and the badge moves
    // inwards to match.
    wordSetTrayIMGRt->SetPivot(start).Place(start, kTrayPosition * mirror,
                                            kTraySize * Vec2{isShort ? kShortTrayShare : 1, 1});
    // As many columns as series keeps all the buttons on one line.
    wordsetGrid->columns = std::ssize(chapter_->wordSeriesInChapter);
    wordsetGrid->rightToLeft = mirrored;
    wordsetGrid->node().SetAnchor(start).SetPivot(start);
    chapterCompletedBadge->node().SetAnchor(end).SetPosition((isShort ? kShortTrayBadgePosition : kBadgePosition) *
                                                             mirror);
}

void ChapterSelectViewCell::ShowPicture() {
    const std::vector<std::string>& pictures = SelectChapterViewController::Instance()->chapterbgSprites;
    if (pictures.empty()) return;
    bgImg->SetPicture(LoadPicture(pictures[PictureIndex(chapter_->indexOfAllChapter, std::ssize(pictures))]));
}

void ChapterSelectViewCell::ShowTexts() {
    chapterNameText->SetText(chapter_->package_name);
    CompleteChapterText->SetText(
        LanguageService::GetStringByKey("chapter_COMPLETE!", u"{0} COMPLETE!", chapter_->package_name));
    chapterProgressText->SetText(showsComplete_
                                     ? LanguageService::GetStringByKey("COMPLETE", u"COMPLETE")
                                     : Format(u"{0}-{1}", chapter_->firstLevelAtChapter, chapter_->lastLevelAtChapter));
}

void ChapterSelectViewCell::UpdateProgressText() {
    // This is called for the row that holds the unlock level, which counts as complete only once
    // all levels are done. Until then the label shows its range of levels.
    showsComplete_ = Reach::Current().allLevelsDone;
    ShowTexts();
}

void ChapterSelectViewCell::AddButtons(Reach reach) {
    for (const SeriesRef& series : chapter_->wordSeriesInChapter) {
        WordSetBtn& button = *WordSetObjectPool::Instance()->New();
        // A pooled button may come from another row, so its parent, view and action are all set
        // afresh.
        button.node().SetParent(wordsetGrid->node());
        button.setView(series, reach.StateOf(*series));
        button.btn->SetAction("WordSetBtn.GoToThisSet", series->firstLevelAtSet);
        setOnTray_.push_back(&button);
    }
}

bool ChapterSelectViewCell::Holds(int level) const {
    return level >= chapter_->firstLevelAtChapter && level <= chapter_->lastLevelAtChapter;
}

void ChapterSelectViewCell::ShowButtons() {
    // The buttons come in one after another from index 0: the first at once, the third after 0.3
    // s.
    for (int i = 0; i < std::ssize(setOnTray_); ++i) setOnTray_[i]->AppearAfter(i * kButtonStagger);
}

void ChapterSelectViewCell::HideButtons() {
    const int last = std::ssize(setOnTray_) - 1;
    // They leave in the opposite order. Of four, the last goes at once and the first after 0.45 s.
    // An empty tray makes last -1, and the loop does not run.
    for (int i = 0; i <= last; ++i) setOnTray_[i]->DisappearAfter((last - i) * kButtonStagger);
}

/// -1 for another row's.
int ChapterSelectViewCell::IndexOf(const WordSeries& series) const {
    const auto found = std::ranges::find(chapter_->wordSeriesInChapter, series.name, &WordSeries::name);
    return found == chapter_->wordSeriesInChapter.end() ? -1 : found - chapter_->wordSeriesInChapter.begin();
}

void ChapterSelectViewCell::FindSeries(const WordSeries& series) {
    // A series of another row leaves the earlier mark as it is.
    if (const int index = IndexOf(series); index >= 0) currentPlayingSetBtn_ = setOnTray_[index];
}

void ChapterSelectViewCell::FindSeriesBefore(const WordSeries& series) {
    if (const int index = IndexOf(series); index >= 0) currentPlayingSetBtn_ = setOnTray_[std::max(index - 1, 0)];
}

void ChapterSelectViewCell::UnlockNextSeries() {
    if (!currentPlayingSetBtn_) return;
    const int next = IndexOf(*currentPlayingSetBtn_->Series()) + 1;
    // On the row's last series this returns before any change, so the button in play is not
    // completed either.
    if (next == std::ssize(setOnTray_)) return;
    currentPlayingSetBtn_->updateViewFromPlayingToComplete();
    currentPlayingSetBtn_ = setOnTray_[next];
    currentPlayingSetBtn_->updateViewFromLockedToPlaying();
}

Tween ChapterSelectViewCell::BeginAnimation() {
    // One sequence at a time: two would pull the same nodes to different values. Keeping it in
    // animation_ is what lets Reset stop it.
    animation_.Kill();
    return animation_ = Animate().Sequence();
}

void ChapterSelectViewCell::PlayChapterCompleteAnimation() {
    for (WordSetBtn* button : setOnTray_) button->SetToComplete();
    // No button here is in play any more. The view searches again afterwards and marks one where
    // the unlock level now lies.
    currentPlayingSetBtn_ = nullptr;
    showsComplete_ = true;
    ShowTexts();

    // These are the starting values: the banner and the progress text grow from nothing, while the
    // badge drops from 1.5 times its size, half transparent.
    Node& banner = CompletedChapterCanvasGroup->node().SetScale(0);
    Node& progress = chapterProgressText->node().SetScale(0);
    Node& badge = chapterCompletedBadge->node().SetScale(kBadgeDropScale);
    CompletedChapterCanvasGroup->SetAlpha(1);
    chapterCompletedBadge->SetEnabled(true);
    chapterCompletedBadge->SetAlpha(0.5f);
    // Join runs beside the step before it, so everything scales together for 0.5 s and then the
    // banner alone fades for another 0.5 s.
    BeginAnimation()
        .Append(Animate().ScaleTo(banner, 1, kCompleteSeconds))
        .Join(Animate().ScaleTo(progress, 1, kCompleteSeconds))
        .Join(Animate().ScaleTo(badge, 1, kCompleteSeconds))
        .Join(Animate().FadeTo(*chapterCompletedBadge, 1, kCompleteSeconds))
        .Append(Animate().FadeTo(*CompletedChapterCanvasGroup, 0, kCompleteSeconds).SetEase(Ease::InCubic));
}

void ChapterSelectViewCell::playStartPlayingChapterAnimation() {
    // The tint fades as the tray swells for 0.3 s, and the tray shrinks back for 0.3 s, so the
    // first series opens after 0.6 s.
    BeginAnimation()
        .Append(Animate().FadeTo(*bgImgColorMask, 0, kOpenSeconds))
        .Join(Animate().ScaleTo(*wordSetTrayIMGRt, kTraySwell, kOpenSeconds))
        .Append(Animate().ScaleTo(*wordSetTrayIMGRt, 1, kOpenSeconds))
        .OnComplete([this] {
            if (currentPlayingSetBtn_) currentPlayingSetBtn_->updateViewFromLockedToPlaying();
            // SetupCellView turned this label off while the chapter was locked.
            chapterProgressText->SetEnabled(true);
            UpdateProgressText();
        });
}

}  // namespace lexmoor

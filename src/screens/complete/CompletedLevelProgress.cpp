/*
 * Shows progress through a series as text and a fill bar. A new win outside Daily mode starts one
 * level short, then a delayed tween fills the missing share; its completion updates the text and,
 * at the end of the series, schedules the swap to the completed notice. Disabling stops both the
 * tween and the pending call.
 */
#include "screens/complete/CompletedLevelProgress.h"

#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/SeriesColors.h"

namespace lexmoor {
namespace {

constexpr float kGrowDelay = 0.25f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kSeriesCompletedDelay = 0.25f;

}  // namespace

void CompletedLevelProgress::OnEnable() {
    const LevelRef level = GameInfoHolder::Instance()->completedLevel;
    if (!level) return;
    series_ = level->Series();
    // In a series that starts at order 21, order 25 gives 25 - 21 + 1 = 5; a new win shows 4 first
    // and then grows to 5.
    const int done = level->order - series_->firstLevelAtSet + 1;
    const bool grows = GameInfoHolder::IsNewLevelComplete() && !GameData::IsDaily();
    const int shown = grows ? done - 1 : done;

    progressFillImage->SetColor(SeriesColor(series_));
    progressFillImage->SetFillAmount(ShareOf(shown));
    ShowCount(shown);
    progressObject->SetActive(true);
    if (grows) GrowTo(done);
}

void CompletedLevelProgress::OnDisable() {
    KillTweens(*progressFillImage);
    CancelAllCalls();
    progressObject->SetActive(false);
    seriesCompletedObject->SetActive(false);
}

float CompletedLevelProgress::ShareOf(int levels) const {
    // The cast keeps the fraction, so 4 of 10 gives 0.4 and not 0. The lower bound of 1 prevents a
    // division by zero.
    return static_cast<float>(levels) / std::max(series_->levels, 1);
}

void CompletedLevelProgress::ShowCount(int levels) {
    seriesNameProgressText->SetText(Format(u"{0} {1}/{2}", series_->name, levels, series_->levels));
}

void CompletedLevelProgress::GrowTo(int levels) {
    Animate().FillTo(*progressFillImage, ShareOf(levels), kGrowSeconds).SetDelay(kGrowDelay).OnComplete([this, levels] {
        ShowCount(levels);
        if (levels != series_->levels) return;
        CallLater("ShowSeriesCompletedObject", kSeriesCompletedDelay,
                  &CompletedLevelProgress::ShowSeriesCompletedObject);
    });
}

void CompletedLevelProgress::ShowSeriesCompletedObject() {
    seriesCompletedText->SetText(LanguageService::GetStringByKey("PUZZLES_COMPLETE!", u"", series_->name));
    progressObject->SetActive(false);
    seriesCompletedObject->SetActive(true);
}

}  // namespace lexmoor

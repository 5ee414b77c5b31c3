#pragma once

#include <vector>

#include "engine/Node.h"

namespace lexmoor {

class CalendarController;
class CompleteStar;
class DateItem;
class Image;
class Label;
class RewardItem;

/// The month of daily challenges: its days, its stars and its rewards.
class CalendarPanel : public Component {
public:
    /// The star that the player brings from the level-complete screen, until it has landed on today.
    static inline Handle<CompleteStar> Star;

    Handle<CalendarController> controller;
    NodeTemplate coinTemplate;
    NodeTemplate dayTemplate;
    /// Fills the room above the weekdays, which depends on how many weeks the month has.
    Handle<Node> header;
    Handle<Node> DateRoot;
    Handle<Node> RewardRt;
    /// Shown once today is solved.
    Handle<Node> TipObj;
    Handle<Label> ProgressText;
    Handle<Image> ProgressImage;
    Handle<Label> DayText;
    Handle<Label> MonthText;
    Handle<Label> YearText;
    /// By tier.
    std::vector<Handle<RewardItem>> RewardList;

private:
    void OnWake() override;
    void onViewWillAppear();
    void OnTestBtnClick();
    void OnDailyRewardClick(int tier);

    void InitView();
    void InitGrid();
    void Refresh();
    void UpdateGrid();
    void UpdateReward();
    void UpdateView();
    void ShowStarCount(int stars);
    void LandStar();
    void FinishStarLanding();

    std::vector<Handle<DateItem>> DateList;
    Tween sequence_;
};

}  // namespace lexmoor

/*
 * Shows the month as a grid of days with stars, a progress bar and reward boxes. Waking lays out
 * the grid and subscribes to the events; each time the screen is about to appear, the contents are
 * read afresh from Calendar and GameData. If a star was brought along, it then flies to today's
 * cell. The record already counts that star, so the panel first steps back to the state before it
 * and catches up on landing. Claims arrive as a tier and are paid here.
 */
#include "screens/calendar/CalendarPanel.h"

#include "data/GameData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/calendar/CalendarController.h"
#include "screens/calendar/CalendarView.h"
#include "screens/calendar/DateItem.h"
#include "screens/calendar/RewardItem.h"
#include "screens/complete/CompleteStar.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/CoinFlight.h"

namespace lexmoor {
namespace {

constexpr float kSideMargin = 50;
constexpr float kWeekdayRowHeight = 56;
constexpr float kCoinScale = 0.4f;

constexpr float kStarDelay = 0.3f;
constexpr float kStarFlightSeconds = 1;
constexpr float kStarShrinkSeconds = 0.3f;
constexpr float kStarBurstSeconds = 0.5f;
constexpr float kStarBurstScale = 5;
constexpr Vec2 kLandedStarSize{30, 28};
constexpr float kProgressSeconds = 0.3f;

// The cast keeps the division from being a whole-number one: 15 stars in 30 days give 0.5.
float ShareOfMonth(int stars) { return static_cast<float>(stars) / Calendar::days(); }

}  // namespace

void CalendarPanel::OnWake() {
    // The calendar exists from here on, so it hears of a claim before this panel does.
    InitView();
    InitGrid();
    controller->onViewWillAppear.Add(this, &CalendarPanel::onViewWillAppear);
    // Completing the sequence runs its last step too, so a star interrupted by leaving is still
    // counted and cleared.
    controller->onViewWillDisAppear.Add(this, [this] { sequence_.Complete(); });
    CalendarView::OnTestBtnClick.Add(this, &CalendarPanel::OnTestBtnClick);
    CalendarController::OnDailyRewardClick.Add(this, &CalendarPanel::OnDailyRewardClick);
}

void CalendarPanel::InitView() {
    // Counts the rows the month touches, with firstday as the column of day 1, from 0. A 31-day
    // month starting in column 5 gives 35 / 7 + 1 = 6, and a 28-day one starting in column 0 gives
    // 27 / 7 + 1 = 4.
    const int weeks = (Calendar::firstday() + Calendar::days() - 1) / 7 + 1;
    const float top = weeks == 6 ? -150 : weeks == 5 ? -200 : -250;
    // Six weeks give -150 - 6 * 138 = -978, and the panel's own lower offset below becomes half of
    // that, -489.
    const float bottom = top - DateItem::kPitch.y * weeks;
    header->SetOffsets({0, top + kWeekdayRowHeight}, {});
    DateRoot->SetOffsets({kSideMargin, bottom}, {-kSideMargin, top});
    RewardRt->SetOffsets({}, {0, weeks == 6 ? 280 : 350});
    node().SetOffsets({node().OffsetMin().x, bottom / 2}, node().OffsetMax());
}

void CalendarPanel::InitGrid() {
    // The list is emptied before the old cells are destroyed, because this runs again when a new
    // month begins.
    for (DateItem* day : std::exchange(DateList, {})) day->node().Destroy();
    for (int index = 0; index < Calendar::days(); ++index) {
        DateList.emplace_back(DateRoot->Instantiate(dayTemplate, "Day").Get<DateItem>())->Init(index);
    }
}

void CalendarPanel::onViewWillAppear() {
    Refresh();
    // Has to follow Refresh, which would otherwise overwrite the earlier count that LandStar puts
    // up.
    if (Star) LandStar();
}

void CalendarPanel::OnTestBtnClick() {
    Calendar::UpdateDailyChallengeForMonth();
    // On the first day the month may be a new one, with another number of days and weeks, so the
    // layout is made again.
    if (Calendar::TodayIndex() == 0) {
        InitView();
        InitGrid();
    }
    Refresh();
}

void CalendarPanel::Refresh() {
    UpdateGrid();
    UpdateReward();
    UpdateView();
}

void CalendarPanel::UpdateGrid() {
    // One character per day, '1' for a solved one; it must cover every cell in DateList.
    const std::string history = Calendar::GetHistory();
    for (int index = 0; index < std::ssize(DateList); ++index) {
        DateList[index]->UpdateView(index);
        DateList[index]->SetStar(history[index] == '1');
    }
}

void CalendarPanel::UpdateReward() {
    for (RewardItem* reward : RewardList) {
        reward->SetState(Calendar::StateOfTier(reward->Index));
        // Each stands over the point of the bar at which it is earned.
        reward->node().SetAnchor({ShareOfMonth(Calendar::RewardLimit(reward->Index)), 0.5f});
    }
}

void CalendarPanel::UpdateView() {
    const std::chrono::year_month_day today = Calendar::Today();
    DayText->SetText(Format(u"{0}", static_cast<unsigned>(today.day())));
    MonthText->SetText(Format(u"{0}", static_cast<unsigned>(today.month())));
    YearText->SetText(ToText(static_cast<int>(today.year())));
    TipObj->SetActive(Calendar::IsCompleteToday());
    ShowStarCount(GameData::DailyStarCount());
    ProgressImage->SetFillAmount(ShareOfMonth(GameData::DailyStarCount()));
}

void CalendarPanel::ShowStarCount(int stars) { ProgressText->SetText(Format(u"{0}/{1}", stars, Calendar::days())); }

void CalendarPanel::LandStar() {
    // With 8 stars on record, the text and the bar show 7 until the star has landed.
    const int starsBefore = GameData::DailyStarCount() - 1;
    const Handle<DateItem> today = DateList[Calendar::TodayIndex()];
    ShowStarCount(starsBefore);
    ProgressImage->SetFillAmount(ShareOfMonth(starsBefore));
    today->SetStar(false);

    const Handle<CompleteStar> star = Star;
    Node& flying = *star->rt;
    flying.SendToBack();
    const Animator animate = Animate();
    // The star waits 0.3 seconds, flies for 1 and shrinks for 0.3. At 1.6 seconds the cell lights
    // up, and in the last 0.5 the star grows and fades at the same time.
    sequence_ = animate.Sequence()
                    .AppendInterval(kStarDelay)
                    .Append(animate.MoveWorldTo(flying, today->Star->node().WorldPosition(), kStarFlightSeconds))
                    .Append(animate.ResizeTo(flying, kLandedStarSize, kStarShrinkSeconds))
                    .AppendCallback([today, star] {
                        // InitGrid may have destroyed the cell during the flight.
                        if (today) today->SetStar(true);
                        star->particle->Play();
                    })
                    .Append(animate.ScaleTo(flying, kStarBurstScale, kStarBurstSeconds))
                    .Join(animate.FadeTo(*star->image, 0, kStarBurstSeconds))
                    .OnComplete([this] { FinishStarLanding(); });
}

void CalendarPanel::FinishStarLanding() {
    ShowStarCount(GameData::DailyStarCount());
    Animate().FillTo(*ProgressImage, ShareOfMonth(GameData::DailyStarCount()), kProgressSeconds);
    // Star is shared and outlives this visit, so it is cleared here to keep the next one from
    // flying it again.
    if (const CompleteStar* star = std::exchange(Star, nullptr)) star->rt->SetActive(false);
}

void CalendarPanel::OnDailyRewardClick(int tier) {
    const Node& box = RewardList.at(tier)->node();
    const auto aim = [&box](Node& coin) {
        // The coin is first put on the box in world space, then scattered in its parent's units by
        // up to half the box's width.
        coin.SetScale(kCoinScale).SetWorldPosition(box.WorldPosition());
        coin.SetPosition(coin.Position() + Scatter(-box.Size().x / 2, box.Size().x / 2));
        return Arc::Raised(coin.WorldPosition(), UIViewController::Instance()->coinTarget->WorldPosition(), 1.f / 3);
    };
    CoinFlight{.coinTemplate = coinTemplate, .aim = aim}.Launch(*this, node());
    // Credited at once, without waiting for the coins to land.
    GameData::GetCoin(Calendar::RewardCoin.at(tier));
}

}  // namespace lexmoor

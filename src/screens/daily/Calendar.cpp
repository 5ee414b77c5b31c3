/*
 * Keeps a month of daily challenges in stored preferences: a string of marks for the days, another
 * for the reward tiers, a date that says which month they belong to, and a star count. Reads pass
 * through ValidMarks, which replaces a string of the wrong month or length, and Mark changes one
 * character of the result. The constructor subscribes to level completion and reward clicks, which
 * set those marks.
 */
#include "screens/daily/Calendar.h"

#include "data/GameData.h"
#include "platform/Clock.h"
#include "play/GameEventController.h"
#include "screens/calendar/CalendarController.h"

namespace lexmoor {
namespace {

using std::chrono::year_month_day;

int DaysInMonthOf(year_month_day day) {
    return static_cast<int>(static_cast<unsigned>((day.year() / day.month() / std::chrono::last).day()));
}

bool RecordIsFor(year_month_day day) {
    const year_month_day record = GameData::DailyChallengeDate();
    return record.month() == day.month() && record.year() == day.year();
}

void StartRecord(year_month_day day) {
    GameData::SetDailyChallengeDate(day);
    GameData::SetDailyStarCount(0);
}

void ClearMarks(const char* key, int count) { prefs().SetString(key, std::string(count, '0')); }

std::string ValidMarks(const char* key, int count) {
    // The length is checked as well as the month, since callers index the string by day or tier.
    if (!RecordIsFor(Calendar::Today()) || std::ssize(prefs().GetString(key)) != count) {
        StartRecord(Calendar::Today());
        ClearMarks(key, count);
    }
    return prefs().GetString(key);
}

void Mark(const char* key, std::string marks, int index, char mark) {
    marks.at(index) = mark;
    prefs().SetString(key, marks);
}

std::array<int, 3> Numbers(year_month_day day) {
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day()))};
}

}  // namespace

Calendar::Calendar() : today_(std::chrono::floor<std::chrono::days>(platform().clock->Now())) {
    GameEventController::onLevelCompleted.Add(this, &Calendar::onLevelCompleted);
    CalendarController::OnDailyRewardClick.Add(this, &Calendar::OnDailyRewardClick);
    RenewStaleMonth();
}

std::string Calendar::TodayString() {
    const auto [year, month, day] = Numbers(Today());
    return Format("{0}:{1}:{2}", year, month, day);
}

bool Calendar::IsToday(std::string_view str) {
    const std::vector<std::string> parts = Split(str, ':');
    const std::array<int, 3> today = Numbers(Today());
    // The size test must come first, because std::equal reads three parts whatever the string
    // holds. Further parts are ignored.
    return parts.size() >= today.size() && std::equal(today.begin(), today.end(), parts.begin(),
                                                      [](int number, auto& part) { return ParseInt(part) == number; });
}

int Calendar::TodayIndex() { return Numbers(Today()).back() - 1; }

int Calendar::days() { return DaysInMonthOf(Today()); }

int Calendar::firstday() {
    const std::chrono::local_days first(Today().year() / Today().month() / 1);
    return static_cast<int>(std::chrono::weekday(first).c_encoding());
}

// The top tier needs a star for each day of the month, 30 in April. A tier outside 0 to 3 makes
// at() throw.
int Calendar::RewardLimit(int tier) { return std::array{2, 10, 20, days()}.at(tier); }

RewardState Calendar::StateOfTier(int tier) {
    // The marks are read before the star count, since renewing them sets that count to 0.
    const bool isClaimed = GetRewardStr().at(tier) != '0';
    if (GameData::DailyStarCount() < RewardLimit(tier)) return RewardState::CantReceive;
    return isClaimed ? RewardState::Received : RewardState::CanReceive;
}

std::string Calendar::GetHistory() { return ValidMarks(GameData::DailyStarHistoryKey, days()); }

std::string Calendar::GetRewardStr() { return ValidMarks(GameData::DailyRewordKey, kTierCount); }

// Works from today_ and not Today(), because the constructor calls it before Instance() has a
// finished object to return.
void Calendar::RenewStaleMonth() const {
    const int dayCount = DaysInMonthOf(today_);
    if (RecordIsFor(today_) && std::ssize(prefs().GetString(GameData::DailyStarHistoryKey)) == dayCount &&
        std::ssize(prefs().GetString(GameData::DailyRewordKey)) == kTierCount) {
        return;
    }
    ClearMarks(GameData::DailyRewordKey, kTierCount);
    ClearMarks(GameData::DailyStarHistoryKey, dayCount);
    StartRecord(today_);
}

void Calendar::onLevelCompleted() {
    if (!GameData::IsDaily()) return;
    // Index 0 stands for nothing drawn, so ChooseDailyLevel draws a new level next time.
    GameData::SetDailyLevelIndex(0);
    // Marking comes before counting: GetHistory may start a new record with a count of 0, which
    // would wipe out a star added earlier.
    Mark(GameData::DailyStarHistoryKey, GetHistory(), TodayIndex(), '1');
    GameData::SetDailyStarCount(GameData::DailyStarCount() + 1);
}

void Calendar::OnDailyRewardClick(int tier) { Mark(GameData::DailyRewordKey, GetRewardStr(), tier, '1'); }

void Calendar::ForgetToday() { Mark(GameData::DailyStarHistoryKey, GetHistory(), TodayIndex(), '0'); }

void Calendar::ForgetClaims() { ClearMarks(GameData::DailyRewordKey, kTierCount); }

void Calendar::MoveToNextDay() {
    // Adding to a count of days carries over the month's end: 30 April becomes 1 May, and the call
    // below then starts a fresh record.
    Instance()->today_ = year_month_day(std::chrono::local_days(Today()) + std::chrono::days(1));
    UpdateDailyChallengeForMonth();
}

}  // namespace lexmoor

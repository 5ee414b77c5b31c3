#pragma once

#include <array>
#include <chrono>
#include <string>

#include "data/Singletons.h"

namespace lexmoor {

enum class RewardState { CantReceive, CanReceive, Received };

/// The month's record of the daily challenge: the days solved, the stars and the rewards claimed. Today is taken once,
/// on first use, so a day that ends while the game runs is noticed at the next start.
class Calendar : public Singleton<Calendar>, public Lifetime {
public:
    static constexpr int kTierCount = 4;
    static constexpr std::array<int, kTierCount> RewardCoin{100, 200, 300, 500};

    Calendar();

    static std::chrono::year_month_day Today() { return Instance()->today_; }
    /// Such as "2024:5:7".
    static std::string TodayString();
    static bool IsToday(std::string_view str);
    /// Today's place in the month, from 0.
    static int TodayIndex();

    static int days();
    /// The weekday of the first of the month; 0 is Sunday.
    static int firstday();
    /// The stars that a tier needs.
    static int RewardLimit(int tier);
    static RewardState StateOfTier(int tier);

    /// A character for each day, '1' where it was solved. A stale or damaged one is renewed.
    static std::string GetHistory();
    /// The same for the tiers that were claimed.
    static std::string GetRewardStr();
    static bool IsCompleteToday() { return GetHistory()[TodayIndex()] == '1'; }
    static void UpdateDailyChallengeForMonth() { Instance()->RenewStaleMonth(); }

    // For the developer's buttons.
    static void ForgetToday();
    static void ForgetClaims();
    static void MoveToNextDay();

private:
    void RenewStaleMonth() const;
    void onLevelCompleted();
    void OnDailyRewardClick(int tier);

    std::chrono::year_month_day today_;
};

}  // namespace lexmoor

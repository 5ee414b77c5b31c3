/*
 * Looks a level up in a fixed table of milestones and judges whether enough ads and completed
 * levels went before it.
 */
#include "services/Milestones.h"

#include <algorithm>

namespace lexmoor {
namespace {

struct Milestone {
    int level;
    int adsToExceed;
    int levelsToExceed;
};

// Ordered by level, since the position in this table is the index handed to the caller.
constexpr Milestone kMilestones[] = {{15, 0, 12},   {30, 1, 12},    {60, 3, 26},   {150, 11, 80},
                                     {250, 12, 89}, {500, 24, 224}, {750, 24, 224}};

std::string_view Doubt(bool enoughAds, bool enoughLevels) {
    if (enoughAds) return enoughLevels ? "" : "levelsnotenough";
    return enoughLevels ? "adsnotenough" : "bothnotenough";
}

}  // namespace

// Both limits have to be exceeded, not just reached: level 30 with 1 ad and 13 levels gives index
// 1 and "adsnotenough", and with 2 ads an empty doubt.
std::optional<MilestoneVerdict> JudgeMilestone(int level, int adsShown, int levelsCompleted) {
    const Milestone* milestone = std::ranges::find(kMilestones, level, &Milestone::level);
    if (milestone == std::end(kMilestones)) return std::nullopt;
    return MilestoneVerdict{static_cast<int>(milestone - kMilestones),
                            Doubt(adsShown > milestone->adsToExceed, levelsCompleted > milestone->levelsToExceed)};
}

}  // namespace lexmoor

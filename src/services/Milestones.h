#pragma once

#include <optional>
#include <string_view>

namespace lexmoor {

/// Whether the way to a milestone level looks like real play.
struct MilestoneVerdict {
    int index = 0;           ///< Among the milestones, lowest first.
    std::string_view doubt;  ///< What there was too little of; empty for real play.

    bool operator==(const MilestoneVerdict&) const = default;
};

/// The counts are since the last milestone. Nothing for a level that is no milestone.
std::optional<MilestoneVerdict> JudgeMilestone(int level, int adsShown, int levelsCompleted);

}  // namespace lexmoor

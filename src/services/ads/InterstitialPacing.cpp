/*
 * Decides whether an interstitial may be shown now, from the player's level, the levels since the
 * last chance and the time since the last ad.
 */
#include "services/ads/InterstitialPacing.h"

#include <iterator>

namespace lexmoor {
namespace {

constexpr InterstitialPacing kTestGroups[] = {{10, 2, 60}, {10, 2, 0}, {10, 1, 0}, {10, 1, 30}, {4, 2, 30}, {4, 1, 30}};

}  // namespace

InterstitialPacing InterstitialPacing::ForTestGroup(int group) const {
    // A group outside the table, such as -1 or 6, keeps the current pacing.
    return group >= 0 && group < std::ssize(kTestGroups) ? kTestGroups[group] : *this;
}

InterstitialPacing::Verdict InterstitialPacing::Judge(const Chance& chance) const {
    if (chance.highestLevel < afterLevel) return Verdict::NotDue;
    // A daily puzzle skips this spacing, but not the starting level or the pause.
    if (!chance.isDaily && chance.levelsSinceLastChance < everyLevel) return Verdict::NotDue;
    // With 30 seconds apart, 29 is too soon and 30 is enough. With no earlier ad there is nothing
    // to wait for.
    if (chance.secondsSinceLastAd && *chance.secondsSinceLastAd < secondsApart) return Verdict::TooSoon;
    return Verdict::Show;
}

}  // namespace lexmoor

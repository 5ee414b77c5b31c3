/*
 * Turns what is known of the player into two bit sets: the entrances to show, and the locks that
 * lie over some of them. Each Offer function judges one family of modes by language, group and
 * level, some by theme too, and adds its bits to the same `Entrances`, so several families can be
 * on show together. `For` runs them first and then derives the two remaining slots from the level
 * and from what they set.
 */
#include "screens/home/Entrances.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/LanguageService.h"
#include "data/Strategy.h"

namespace lexmoor {
namespace {

using namespace entrance;

// Keeps a missing key apart from a stored 0, because group 0 is a real group that gets the locked
// entrance, while no group gets nothing.
std::optional<int> GroupIfAny(const char* key) {
    return prefs().HasKey(key) ? std::optional(prefs().GetInt(key)) : std::nullopt;
}

/// On show from the start, under its lock until that is earned.
void Tease(Entrances& entrances, Slot slot, const HomePlayer& player) {
    // The slot must have an entry in `kLocks`, since the result is used unchecked. With kBible,
    // which opens at 25, level 24 sets the lock bit and level 25 leaves it clear.
    const auto lock = std::ranges::find(kLocks, slot, &Lock::over);
    entrances.slots.set(kClassic).set(slot);
    entrances.locks[lock - kLocks.begin()] = player.level < lock->opensAtLevel;
}

void OfferBibleAndTwist(Entrances& entrances, const HomePlayer& player) {
    if (player.language != LanguageType::ES || !player.spainBibleTwist) return;
    const int group = *player.spainBibleTwist;
    if (group == 0) return Tease(entrances, kBible, player);
    // Group 0 has already returned with its entrance at any level; the other groups see nothing
    // new before level 11.
    if (player.level <= 10) return;
    entrances.slots.set(kClassic).set(kBible, group == 1 || group == 3).set(kTwist, group == 2 || group == 3);
}

void OfferLink(Entrances& entrances, const HomePlayer& player) {
    if (player.language != LanguageType::EN || player.theme != 1 || !player.englishLink) return;
    if (*player.englishLink == 0) return Tease(entrances, kLink, player);
    if (player.level > 5) entrances.slots.set(kClassic).set(kLink);
}

void OfferConnectCrossOrScroll(Entrances& entrances, const HomePlayer& player) {
    if (player.language == LanguageType::HI || player.language == LanguageType::AR) return;
    const int group = player.indiaNewMode;
    if (group == 0) return Tease(entrances, kConnect, player);
    if (player.level <= 15) return;
    if (group == 1) entrances.slots.set(kClassic).set(kConnect);
    if (player.language == LanguageType::EN && player.theme == 0) {
        entrances.slots.set(kClassic).set(kCross, group == 2).set(kScroll, group == 3);
    }
}

void OfferPuzzle(Entrances& entrances, const HomePlayer& player) {
    if (player.language == LanguageType::EN && player.theme == 1 && player.malaysiaPuzzle == 1 && player.level > 10) {
        entrances.slots.set(kClassic).set(kPuzzle);
    }
}

}  // namespace

HomePlayer HomePlayer::Current() {
    return {.language = LanguageService::CurrentLanguage(),
            .theme = GameData::Theme(),
            .level = std::max(GameData::UnlockLevelMode(Mode::Normal), GameData::UnlockLevelMode(Mode::Hide)),
            .spainBibleTwist = GroupIfAny(segment::kSpainBibleTwistModeUser),
            .englishLink = GroupIfAny(segment::kEnglishLinkModeUser),
            .indiaNewMode = prefs().GetInt(segment::kIndiaNewModeUser),
            .malaysiaPuzzle = prefs().GetInt(segment::kMalaysiaPuzzleModeUser)};
}

Entrances Entrances::For(const HomePlayer& player) {
    Entrances entrances;
    OfferBibleAndTwist(entrances, player);
    OfferLink(entrances, player);
    OfferConnectCrossOrScroll(entrances, player);
    OfferPuzzle(entrances, player);
    entrances.slots[kDailyLock] = player.level < kDailyUnlockLevel;
    // Comes after every Offer call, because any of them may set kClassic. Exactly one of the two
    // classic slots is then set.
    entrances.slots[kClassicAlone] = !entrances.slots[kClassic];
    return entrances;
}

}  // namespace lexmoor

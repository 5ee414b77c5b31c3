#pragma once

#include "data/Singletons.h"

namespace lexmoor {

/// What things cost and earn. Nothing here tests the balance: the caller decides whether the player can pay.
class PlayerCoinManager : public SingleInstance<PlayerCoinManager> {
public:
    /// Both take a free one first.
    static void PlayerUseAHint();
    static void PlayerUseAFan();
    static void PlayerFindBonusWord(int bonusWordCnt);
    static void PlayerRevealStarWord(int starWordLength);
    /// `reward` doubles the coins. At the last level this also marks the mode as done.
    static void PlayerFinishChapter(bool reward);

private:
    void OnWake() override { BecomeInstance(); }
};

}  // namespace lexmoor

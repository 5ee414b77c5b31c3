/*
 * Turns play events into changes of the coin balance or of the free hints and fans, all of which
 * `GameData` holds.
 */
#include "data/PlayerCoinManager.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/LevelData.h"

namespace lexmoor {

void PlayerCoinManager::PlayerUseAHint() {
    // With one free hint left, this call takes it to 0 and costs no coins; the next call pays.
    if (GameData::FreeHint() > 0) return GameData::SetFreeHint(GameData::FreeHint() - 1);
    GameData::SpendCoin(GameData::priceForHint() * GameData::HintCostMultiply());
}

void PlayerCoinManager::PlayerUseAFan() {
    if (GameData::FreeFan() > 0) return GameData::SetFreeFan(GameData::FreeFan() - 1);
    GameData::SpendCoin(GameData::priceForFan());
}

void PlayerCoinManager::PlayerFindBonusWord(int bonusWordCnt) {
    GameData::GetCoin(GameConfig::config.bonus_coins * bonusWordCnt);
}

void PlayerCoinManager::PlayerRevealStarWord(int starWordLength) {
    GameData::GetCoin(GameConfig::config.star_coins * starWordLength);
}

void PlayerCoinManager::PlayerFinishChapter(bool reward) {
    // Compares with the count for the current mode and language, so both must still be those of
    // the finished chapter.
    if (GameData::UnlockLevel() == LevelData::MaxLevel()) prefs().SetInt(GameData::IsAllLevelComplete(), 1);
    GameData::GetCoin(GameConfig::config.chapter_reward_coins * (reward ? 2 : 1));
}

}  // namespace lexmoor

#include "drive/GameProbe.h"

#include <stdexcept>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "drive/BoardProbe.h"

namespace lexmoor {
namespace {

void ProbeProgress(Look& look) {
    if (!GameConfig::Instance() && !GameConfig::Ready) return;
    look.mode = ModeName(GameData::CurrentMode());
    look.language = LanguageService::GetLanguageName();
    look.coins = static_cast<int>(GameData::CoinBalance());
    if (const GameInfoHolder* position = GameInfoHolder::Instance()) look.level = position->currentLevel()->order;
}

}  // namespace

void ProbeGame(Look& look) {
    ProbeProgress(look);
    ProbeBoard(look);
}

void EnterMode(std::string_view) { throw std::invalid_argument("the home screen is not on show"); }

}  // namespace lexmoor

#include "support/JourneyModes.h"

#include <stdexcept>

#include "data/GameData.h"
#include "screens/home/Entrances.h"
#include "shell/ApplicationSceneManager.h"
#include "support/JourneyWheel.h"

namespace lexmoor {
namespace {

/// Through the chapters' bookkeeping, as the chapter list would.
std::function<void(Driver&, int)> JumpTo(Mode mode) {
    return [mode](Driver& game, int level) {
        JumpToLevel(mode, level);
        ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(mode));
        WaitForButton(game, "UIViewController.TakeTheHint");
    };
}

/// Today's challenge, as the home screen's entrance opens it, for a player who has come far enough for it.
void OpenDaily(Driver& game, int /*level*/) {
    if (GameData::UnlockLevelMode(Mode::Normal) < kDailyUnlockLevel) JumpToLevel(Mode::Normal, kDailyUnlockLevel);
    if (game.TakeLook().scene != "Home") ApplicationSceneManager::Instance()->SwitchTo(SceneType::Home);
    WaitForScene(game, "Home");
    game.Play("Daily");
    WaitForButton(game, "UIViewController.TakeTheHint");
}

void LeaveDaily(Driver& game) {
    TapWhenReady(game, "CompleteGameView.OnDailyBtnClick");
    WaitForScene(game, "Calendar");
}

}  // namespace

const std::vector<PlayableMode>& PlayableModes() {
    static const std::vector<PlayableMode> modes{
        {Mode::Normal, JumpTo(Mode::Normal), SwipeWord, Continue},
        {Mode::Hide, JumpTo(Mode::Hide), SwipeWord, Continue},
        {Mode::Daily, OpenDaily, SwipeWord, LeaveDaily},
        {Mode::Connect, JumpTo(Mode::Connect), FindOnWheel, Continue},
        {Mode::Cross, JumpTo(Mode::Cross), FindOnWheel, Continue},
    };
    return modes;
}

const PlayableMode& PlayableModeOf(Mode mode) {
    for (const PlayableMode& playable : PlayableModes()) {
        if (playable.mode == mode) return playable;
    }
    throw std::invalid_argument(Format("{0} cannot be played yet", ModeName(mode)));
}

}  // namespace lexmoor

#include "data/GameData.h"
#include "data/LanguageService.h"
#include "data/Strategy.h"
#include "gallery/Gallery.h"
#include "shell/ApplicationSceneManager.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

/// The home screen, a level in play and the chapters of every language but English, whose pages are the others.
const bool kAdded = [] {
    for (int number = 1; number < kLanguageCount; ++number) {
        const std::string code(kLanguageCodes[number]);
        const auto speaking = [number](Shoot& shoot) { shoot.options.prefs[LanguageService::LANGUAGE] = number; };
        Page("languages/" + code + "-home", [=](Shoot& shoot) {
            speaking(shoot);
            ReachHome(shoot.game());
            GameData::SetNeverPlayBefore(false);
            // Hindi and Arabic players start in plain grids, the others with hidden words.
            JumpToLevel(Strategy::MainModeIsHide() ? Mode::Hide : Mode::Normal, 40);
            ReachHome(shoot.Restart());
            shoot.game().Wait(6);
            shoot.Shot();
        });
        Page("languages/" + code + "-play", [=](Shoot& shoot) {
            speaking(shoot);
            OpenLevel(shoot.game(), Mode::Normal, 130);
            SwipeWord(shoot.game(), shoot.game().TakeLook().targets.back());
            shoot.game().Wait(3);
            shoot.Shot();
        });
        Page("languages/" + code + "-chapters", [=](Shoot& shoot) {
            speaking(shoot);
            ReachHome(shoot.game());
            JumpToLevel(Mode::Normal, 700);
            ApplicationSceneManager::Instance()->SwitchToSelectChapterScene();
            shoot.game().Wait(1.5);
            shoot.Shot();
        });
    }
    return true;
}();

}  // namespace
}  // namespace lexmoor

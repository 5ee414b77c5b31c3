#include "data/GameData.h"
#include "data/LanguageService.h"
#include "data/Strategy.h"
#include "gallery/Gallery.h"
#include "shell/ApplicationSceneManager.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

void Home(Shoot& shoot) {
    ReachHome(shoot.game());
    GameData::SetNeverPlayBefore(false);
    // Hindi and Arabic players start in plain grids, the others with hidden words.
    JumpToLevel(Strategy::MainModeIsHide() ? Mode::Hide : Mode::Normal, 40);
    ReachHome(shoot.Restart());
    shoot.game().Wait(6);
    shoot.Shot();
}

void Play(Shoot& shoot) {
    OpenLevel(shoot.game(), Mode::Normal, 130);
    SwipeWord(shoot.game(), shoot.game().TakeLook().targets.back());
    shoot.game().Wait(3);
    shoot.Shot();
}

void Chapters(Shoot& shoot) {
    ReachHome(shoot.game());
    JumpToLevel(Mode::Normal, 700);
    ApplicationSceneManager::Instance()->SwitchToSelectChapterScene();
    shoot.game().Wait(1.5);
    shoot.Shot();
}

/// The home screen, a level in play and the chapters of every language but English, whose pages are the others. The
/// longest home names (Russian) and the script with marks of its own (Hindi) are also seen on the other shapes.
const bool kAdded = [] {
    using Script = void (*)(Shoot&);
    const std::pair<std::string, Vec2> shapes[] = {{"", {540, 960}}, {"-tall", {540, 1170}}, {"-wide", {768, 1024}}};
    for (int number = 1; number < kLanguageCount; ++number) {
        const std::string code(kLanguageCodes[number]);
        for (const auto& [name, script] :
             {std::pair<std::string, Script>{"home", Home}, {"play", Play}, {"chapters", Chapters}}) {
            const bool everyShape = (code == "ru" && name == "home") || (code == "hi" && name == "play");
            for (const auto& [shape, size] : shapes) {
                if (!shape.empty() && !everyShape) continue;
                Page(Format("languages/{0}-{1}{2}", code, name, shape),
                     [=, size = size, script = script](Shoot& shoot) {
                         shoot.options.size = size;
                         shoot.options.prefs[LanguageService::LANGUAGE] = number;
                         script(shoot);
                     });
            }
        }
    }
    return true;
}();

}  // namespace
}  // namespace lexmoor

#include "data/GameData.h"
#include "data/LanguageService.h"
#include "gallery/Gallery.h"
#include "play/tutorials/GuideViewController.h"
#include "screens/chapters/ChapterSelectView.h"
#include "shell/ApplicationSceneManager.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

struct Shape {
    std::string name;
    Vec2 size;
    bool banner = false;
};

const Shape kShapes[] = {{"", {540, 960}},
                         {"-tall", {540, 1170}},
                         {"-wide", {768, 1024}},
                         {"-banner", {540, 960}, true},
                         {"-tall-banner", {540, 1170}, true},
                         {"-wide-banner", {768, 1024}, true}};

/// Opens a level as a player who has not yet seen its tutorial.
void OpenWithTutorial(Driver& game, Mode mode, int order, const std::string& key) {
    ReachHome(game);
    JumpToLevel(mode, order);
    prefs().DeleteKey(key);
    ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(mode));
    game.Wait(2);
}

using Scene = std::function<void(Shoot&)>;

/// The page in both themes, on every screen shape.
void AddEverywhere(const std::string& name, const Scene& scene) {
    for (const int theme : {1, 0}) {
        for (const Shape& shape : kShapes) {
            // Theme 0 shares every position with theme 1, so one shape of it is enough.
            if (theme == 0 && !shape.name.empty()) continue;
            Page(Format("tutorials/{0}{1}{2}", name, shape.name, theme == 0 ? "-theme-0" : ""), [=](Shoot& shoot) {
                shoot.options.size = shape.size;
                shoot.options.prefs["Theme_Key"] = theme;
                if (shape.banner) {
                    shoot.options.settings.ads = "placeholder";
                    shoot.options.prefs[GameData::ShowBannerAd_Key] = 1;
                }
                scene(shoot);
            });
        }
    }
}

void FirstLevel(Shoot& shoot, Mode mode) {
    ReachHome(shoot.game());
    JumpToLevel(mode, 1);
    prefs().DeleteKey(GuideViewController::FirstPlayLevel1());
    ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(mode));
    shoot.game().Wait(2);
    shoot.Shot();
}

/// The first step, and the second once the first word is found.
void FirstLevelAndNextWord(Shoot& shoot, Mode mode, const WordFinder& find = SwipeWord) {
    FirstLevel(shoot, mode);
    Driver& game = shoot.game();
    find(game, game.TakeLook().asked);
    game.Wait(2);
    shoot.Shot("2-next");
}

/// The three steps of the hidden word's tutorial.
void HiddenWord(Shoot& shoot) {
    Driver& game = shoot.game();
    OpenWithTutorial(game, Mode::Hide, 6, GuideViewController::FirstPlayLevel6);
    shoot.Shot("1-coins");
    game.Tap("HideModeGuide.OnGotItBtnClick");
    game.Wait(1);
    shoot.Shot("2-swipe");
    SwipeWord(game, game.TakeLook().asked);
    game.Wait(3.5);
    shoot.Shot("3-tip");
}

const bool kPages = [] {
    // Its next word lies in the lowest row, where the tip would stand over it.
    AddEverywhere("first-normal", [](Shoot& shoot) { FirstLevelAndNextWord(shoot, Mode::Normal); });
    // The hand shows the second word only, whatever the first one's hand did.
    AddEverywhere("first-twist", [](Shoot& shoot) { FirstLevelAndNextWord(shoot, Mode::Twist, SwipeSnake); });
    // The next word, once the grid has hurried on to it.
    AddEverywhere("first-scroll", [](Shoot& shoot) { FirstLevelAndNextWord(shoot, Mode::Scroll); });
    AddEverywhere("first-bible", [](Shoot& shoot) { FirstLevel(shoot, Mode::Bible); });
    AddEverywhere("first-connect", [](Shoot& shoot) { FirstLevel(shoot, Mode::Connect); });
    AddEverywhere("first-cross", [](Shoot& shoot) { FirstLevel(shoot, Mode::Cross); });
    AddEverywhere("shuffle", [](Shoot& shoot) {
        OpenWithTutorial(shoot.game(), Mode::Normal, 2, GuideViewController::FirstPlayLevel2);
        shoot.Shot();
    });
    AddEverywhere("hint", [](Shoot& shoot) {
        OpenWithTutorial(shoot.game(), Mode::Normal, 3, GuideViewController::FirstPlayLevel3);
        shoot.Shot();
    });
    AddEverywhere("fan", [](Shoot& shoot) {
        OpenWithTutorial(shoot.game(), Mode::Hide, 4, GuideViewController::FirstPlayLevel4);
        shoot.Shot();
    });
    AddEverywhere("hidden-word", HiddenWord);
    AddEverywhere("masked-word", [](Shoot& shoot) {
        OpenWithTutorial(shoot.game(), Mode::Normal, 15, GuideViewController::FirstPlayLevel15);
        shoot.Shot();
    });
    AddEverywhere("bonus-word", [](Shoot& shoot) {
        Driver& game = shoot.game();
        OpenWithTutorial(game, Mode::Normal, 27, GuideViewController::FirstBonusWord);
        game.Swipe(FindBonusWord(game.TakeLook()));
        game.Wait(2);
        shoot.Shot();
    });
    AddEverywhere("first-series", [](Shoot& shoot) {
        Driver& game = shoot.game();
        ReachHome(game);
        JumpToLevel(Mode::Normal, 5);
        prefs().DeleteKey(GuideViewController::FirstFinishSeries);
        ChapterSelectView::FinishSeries = true;
        ApplicationSceneManager::Instance()->SwitchToSelectChapterScene();
        game.Wait(4);
        shoot.Shot();
    });
    // Every other language: tips run longer in some, and scripts stand taller, run right to left or have no spaces.
    for (int number = 1; number < kLanguageCount; ++number) {
        const auto language = static_cast<LanguageType>(number);
        const std::pair<const char*, Page::Script> tips[] = {
            {"first-normal", [](Shoot& shoot) { FirstLevel(shoot, Mode::Normal); }}, {"hidden-word", HiddenWord}};
        for (const auto& [name, script] : tips) {
            Page(Format("tutorials/{0}-{1}", name, LanguageCode(language)), [language, script = script](Shoot& shoot) {
                shoot.options.prefs[LanguageService::LANGUAGE] = static_cast<int>(language);
                script(shoot);
            });
        }
    }
    return true;
}();

}  // namespace
}  // namespace lexmoor

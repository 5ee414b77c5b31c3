/*
 * Translates the state of the game's singletons into a Look, and enters a mode from the home
 * screen. ProbeGame runs four probes that fill separate fields, so none relies on another's
 * result. A probe that finds its part of the game absent leaves the defaults, which lets a look be
 * taken while the game is still loading.
 */
#include "drive/GameProbe.h"

#include <stdexcept>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "drive/BoardProbe.h"
#include "matching/PickupedLetterHandler.h"
#include "play/tutorials/GuideViewController.h"
#include "screens/home/HomeViewController.h"
#include "screens/home/HomeViewManager.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/IPopupView.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

void ProbeProgress(Look& look) {
    // Either sign of a loaded configuration is enough; before that the mode and language stay
    // empty and the coins zero.
    if (!GameConfig::Instance() && !GameConfig::Ready) return;
    look.mode = ModeName(GameData::CurrentMode());
    look.language = LanguageService::GetLanguageName();
    look.coins = static_cast<int>(GameData::CoinBalance());
    if (const GameInfoHolder* position = GameInfoHolder::Instance()) look.level = position->currentLevel()->order;
}

void ProbeShell(Look& look) {
    const ApplicationSceneManager* manager = ApplicationSceneManager::Instance();
    // The scene keeps its default name, Loading, until a scene is being presented.
    if (!manager || !manager->PresentingSceneFSM()) return;
    look.scene = SceneTypeName(manager->CurrentScene());
    for (const Node* popup : UIViewController::Instance()->PresendingViews()) {
        // The dereferenced view gives typeid the concrete class rather than the interface. Null
        // entries and views without that component are skipped.
        if (const IPopupView* view = popup ? popup->Get<IPopupView>() : nullptr)
            look.popups.push_back(ClassName(typeid(*view)));
    }
}

/// A tutorial on show is named by its type; one that announces itself has none, and is named by its root's first
/// component.
void ProbeGuide(Look& look) {
    const GuideViewController* guides = GuideViewController::Instance();
    if (const Node* view = guides ? guides->GuideView() : nullptr) {
        const std::string_view type = guides->GuideViewType();
        if (!type.empty())
            look.guide = std::string(type);
        else if (!view->Components().empty())
            look.guide = ClassName(typeid(*view->Components().front()));
    }
    const PickupedLetterHandler* pick = PickupedLetterHandler::Instance();
    // The wanted word is copied only while the handler runs, so a word left from an earlier
    // tutorial is not reported.
    if (pick && pick->IsRunning()) look.asked = pick->RequestMatchWord;
}

}  // namespace

void ProbeGame(Look& look) {
    ProbeShell(look);
    ProbeProgress(look);
    ProbeBoard(look);
    ProbeGuide(look);
}

void EnterMode(std::string_view name) {
    // Both checks come before any call into the game, so a refused request changes nothing. An
    // unknown name is reported first, even away from the home screen.
    const std::optional<Mode> mode = ModeNamed(name);
    if (!mode) throw std::invalid_argument(Format("there is no mode \"{0}\"", name));
    const ApplicationSceneManager* manager = ApplicationSceneManager::Instance();
    if (!manager || manager->CurrentScene() != SceneType::Home)
        throw std::invalid_argument("the home screen is not on show");

    // The scene check above is what allows the controller to be dereferenced. Daily has an
    // entrance of its own, and the other modes share Play.
    HomeViewManager& home = *HomeViewController::Instance()->node().Get<HomeViewManager>();
    *mode == Mode::Daily ? home.Daily() : home.Play(*mode);
}

}  // namespace lexmoor

/*
 * Moves the game along by waiting for a condition on it, then tapping or writing to its stored
 * state. Those conditions go through Await, which turns a wait in vain into an exception that
 * names the goal and the scene. The start-up steps come first, since JumpToLevel writes to a game
 * that already runs. Continue belongs after WinLevel, which ends on the screen where its button
 * appears.
 */
#include "support/JourneyPlay.h"

#include <stdexcept>

#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/WordDictionary.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/uikit/GUIDateTime.h"

namespace lexmoor {
namespace {

constexpr double kSettleSeconds = 0.7;
constexpr double kWordFlightSeconds = 1.5;

void Await(Driver& game, std::string_view what, const std::function<bool(const Look&)>& condition) {
    if (game.WaitUntil(condition)) return;
    throw std::runtime_error(Format("waited in vain for {0} on {1}", what, game.TakeLook().scene));
}

void SkipTutorials() {
    using Guide = GuideViewController;
    // The first level's flag is left to JumpToLevel, which asks for its key after the mode is set.
    for (const char* key :
         {Guide::FirstPlayLevel2, Guide::FirstPlayLevel3, Guide::FirstPlayLevel4, Guide::FirstPlayLevel6,
          Guide::FirstPlayLevel15, Guide::FirstBonusWord, Guide::FirstFinishSeries}) {
        prefs().SetInt(key, 1);
    }
}

bool IsNewBonusWord(const Look& look, const Text& word) {
    return word.size() >= 3 && std::ranges::count(look.targets, word) == 0 && WordDictionary::Instance()->Match(word) &&
           WordDictionary::Instance()->isNewMatchWord(word);
}

}  // namespace

void WaitForScene(Driver& game, std::string_view scene) {
    Await(game, scene, [scene](const Look& look) { return look.scene == scene; });
    game.Wait(kSettleSeconds);
}

void WaitForButton(Driver& game, std::string_view action, std::optional<int> arg) {
    Await(game, action, [=](const Look& look) { return look.FindButton(action, arg) != nullptr; });
    game.Wait(kSettleSeconds);
}

void TapWhenReady(Driver& game, std::string_view action, std::optional<int> arg) {
    WaitForButton(game, action, arg);
    game.Tap(action, arg);
}

void ReachHomeAsNewPlayer(Driver& game) {
    Await(game, "the day's first start", [](const Look&) { return GUIDateTime::Instance() != nullptr; });
    // Cleared before the wait for Home, so that the screen comes up with today's gift already
    // taken.
    GUIDateTime::Instance()->isNewDay = false;
    WaitForScene(game, "Home");
}

void ReachHome(Driver& game) {
    Await(game, "the day's first start", [](const Look&) { return GUIDateTime::Instance() != nullptr; });
    SkipTutorials();
    ReachHomeAsNewPlayer(game);
}

void JumpToLevel(Mode mode, int order) {
    // The mode goes first, because none of the calls below is told which mode it is for.
    GameData::SetCurrentMode(mode);
    GameData::SetLastPlayingLevelOrder(order);
    GameInfoHolder::Instance()->RestorePlayingLevel();
    prefs().SetInt(GuideViewController::FirstPlayLevel1(), 1);
}

void OpenLevel(Driver& game, Mode mode, int order) {
    ReachHome(game);
    JumpToLevel(mode, order);
    ApplicationSceneManager::Instance()->SwitchTo(PlaySceneOf(mode));
    game.Wait(2 * kSettleSeconds);
}

void WinLevel(Driver& game, const WordFinder& find) {
    // The list is fixed here, so the finder is called for a word even if an earlier swipe has
    // found it meanwhile; a finder must cope with that.
    const std::vector<Text> words = OpenWords(game.TakeLook());
    for (const Text& word : words) {
        game.Wait(kWordFlightSeconds);
        find(game, word);
    }
    Await(game, "the end of the level", [](const Look& look) { return look.scene == "GameComplete"; });
}

const Look::Button* PlainContinueButton(const Look& look) {
    const auto button = std::ranges::find_if(look.buttons, [](const Look::Button& seen) {
        return seen.action.starts_with("CompleteGameView.") && seen.action != "CompleteGameView.OnRewardBtnClick";
    });
    // The button lies inside the look, which has to outlive the pointer.
    return button == look.buttons.end() ? nullptr : &*button;
}

void Continue(Driver& game) {
    Await(game, "the way on from a won level", PlainContinueButton);
    game.Wait(kSettleSeconds);
    // A second look, because the button may have moved while settling. It is kept in a variable as
    // the button's pointer leads into it.
    const Look before = game.TakeLook();
    game.TapAt(PlainContinueButton(before)->bounds.Centre());
    Await(game, "the next screen", [](const Look& look) { return look.scene != "GameComplete"; });
    game.Wait(2 * kSettleSeconds);
}

std::vector<Vec2> FindBonusWord(const Look& look) {
    const LetterGrid grid = GridOf(look);
    for (const auto& [start, first] : grid) {
        for (const Point step : Point::Dirs) {
            // A step of nothing would stay on one cell and never leave the grid.
            if (step == Point{}) continue;
            Text word;
            std::vector<Point> cells;
            for (Point cell = start; grid.contains(cell); cell = cell + step) {
                word += grid.at(cell);
                cells.push_back(cell);
                // Tested at each length, so the shortest word along a direction wins: on C, A, R,
                // T the run stops at "CAR" if that is new.
                if (IsNewBonusWord(look, word)) return PixelsOf(look, cells);
            }
        }
    }
    return {};
}

}  // namespace lexmoor

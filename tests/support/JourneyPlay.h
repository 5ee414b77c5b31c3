#pragma once

#include "data/Mode.h"
#include "support/JourneyBoard.h"

// Steps that journeys and gallery pages share. Each throws when what it waits for does not come.

namespace lexmoor {

/// The toolbar's buttons, by the handlers that `look` names them after.
namespace toolbar {
inline constexpr std::string_view kHint = "UIViewController.TakeTheHint";
inline constexpr std::string_view kFan = "UIViewController.TakeTheFan";
inline constexpr std::string_view kShuffle = "UIViewController.ShuffleWord";
}  // namespace toolbar

/// Until the screen with that `SceneType` name is on show and can be left again.
void WaitForScene(Driver& game, std::string_view scene);
/// Until a tap would reach that button, and it has stopped moving.
void WaitForButton(Driver& game, std::string_view action, std::optional<int> arg = {});
void TapWhenReady(Driver& game, std::string_view action, std::optional<int> arg = {});

/// Starts the game as a player who has seen every tutorial and taken today's gift, and waits for the home screen.
void ReachHome(Driver& game);
/// Starts the game as a new player who has taken today's gift, with every tutorial still to come.
void ReachHomeAsNewPlayer(Driver& game);
/// From the home screen: puts the player on a level of a mode, unlocking it if need be.
void JumpToLevel(Mode mode, int order);
/// `ReachHome` and `JumpToLevel`, then waits until that level can be played.
void OpenLevel(Driver& game, Mode mode, int order);

/// Finds one word, as a player of some mode does.
using WordFinder = std::function<void(Driver&, TextView word)>;
/// Finds every open word, and waits for the switch to the level-complete screen.
void WinLevel(Driver& game, const WordFinder& find = SwipeWord);
/// The level-complete screen's way on that needs no video; null while there is none.
const Look::Button* PlainContinueButton(const Look& look);
/// Taps that button when it comes, and waits for the screen that follows.
void Continue(Driver& game);

/// The cells, in a straight line, of a bonus word that has not been found; none when the board has no such word.
std::vector<Vec2> FindBonusWord(const Look& look);

}  // namespace lexmoor

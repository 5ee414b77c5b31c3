/*
 * Carries a tap on a home button through to the next scene. `Play` and `Daily` first ask whether
 * the tap can be taken, then set the mode, make sure that there is a level to play, and go through
 * `Leave`, which raises `playBtnClick_` to shut out further taps. If the mode has no level,
 * `StayHome` puts the old mode back and the buttons stay live. The caption is refreshed on
 * enabling and when the language or a test group changes.
 */
#include "screens/home/HomeViewManager.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "data/LevelData.h"
#include "data/Strategy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "matching/lines/LineColor.h"
#include "screens/daily/Calendar.h"
#include "screens/daily/DailyDraw.h"
#include "screens/home/Entrances.h"
#include "services/FlurryManager.h"
#include "services/TestMode.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/hud/GameNofitication.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

/// Play waits for the daily gift, which would otherwise open over a level.
constexpr float kLaunchPopupSeconds = 2.5f;

Mode ClassicMode() { return Strategy::MainModeIsHide() ? Mode::Hide : Mode::Normal; }

const std::vector<LevelRef>& Levels() { return LevelData::Instance()->allLevelsData; }

void ChooseUnlockedLevel() {
    // Levels count from 1 and the list from 0. With 120 levels, an unlock level of 121 is clamped
    // to 120 and gives index 119, the last one. The list must not be empty, which `Play` checks
    // beforehand.
    const LevelRef& level = Levels()[std::clamp<int>(GameData::UnlockLevel(), 1, std::ssize(Levels())) - 1];
    GameInfoHolder& holder = *GameInfoHolder::Instance();
    holder.SetCurrentLevel(level);
    holder.currentSeries = level->Series();
    holder.currentChapter = holder.currentSeries->Chapter();
}

void StayHome(Mode returnTo) {
    // The message names the current mode, so it has to be logged before the old mode is restored.
    LogWarning("{0} has no levels in this language", ModeName(GameData::CurrentMode()));
    GameData::SetCurrentMode(returnTo);
}

}  // namespace

void HomeViewManager::OnEnable() {
    // Reopens the buttons after a visit to another scene.
    playBtnClick_ = false;
    ShowCaption();
}

void HomeViewManager::OnStart() {
    if (UIViewController::Instance()->isPopupViewAboutToShow()) {
        SetPlayInteractable(false);
        CallLater("EnablePlayBtn", kLaunchPopupSeconds, &HomeViewManager::EnablePlayBtn);
    }
    LanguageService::ChangeLanguageEvent.Add(this, &HomeViewManager::ShowCaption);
    TestMode::OnModeUserTypeChange.Add(this, &HomeViewManager::ShowCaption);
}

void HomeViewManager::Play(Mode mode) {
    if (mode == Mode::Normal) mode = ClassicMode();
    // Asked before anything is changed, so a tap that is not taken leaves the mode as it was.
    if (!TakesTapFor(PlaySceneOf(mode))) return;

    const Mode previous = GameData::CurrentMode();
    GameData::SetCurrentMode(mode);
    // The list is looked at only after the mode has been set, and the previous mode is kept so
    // that an empty list can be backed out of.
    if (Levels().empty()) return StayHome(previous);

    GameData::SetNeverPlayBefore(false);
    // The call returns a preference key, and the key's mere presence counts as completion. There
    // is then no next level to choose, so the player picks one from the chapters.
    if (prefs().HasKey(GameData::IsAllLevelComplete())) return Leave(SceneType::ChapterSelect);
    ChooseUnlockedLevel();
    Leave(PlaySceneOf(mode));
}

void HomeViewManager::Daily() {
    if (playBtnClick_) return;
    // Below level 15 the tap only brings up a notice. It leaves `playBtnClick_` alone, so the
    // other buttons still work.
    if (HomePlayer::Current().level < kDailyUnlockLevel) return GameNofitication::Instance()->DailyUnlock();
    if (!TakesTapFor(SceneType::GamePlay)) return;

    const Mode previous = GameData::CurrentMode();
    GameData::SetCurrentMode(Mode::Daily);
    // A daily puzzle already solved today leads to the calendar instead of a second game.
    if (Calendar::IsCompleteToday()) return Leave(SceneType::Calendar);
    if (!ChooseDailyLevel()) return StayHome(previous);
    Leave(SceneType::GamePlay);
}

void HomeViewManager::OnLockMaskClick(size_t lock) {
    if (playBtnClick_ || lock >= entrance::kLocks.size()) return;
    GameNofitication::Instance()->UnlockAfter(entrance::kLocks[lock].opensAtLevel);
}

bool HomeViewManager::TakesTapFor(SceneType destination) const {
    return !playBtnClick_ && ApplicationSceneManager::Instance()->CanSwitchTo(destination);
}

void HomeViewManager::Leave(SceneType destination) {
    LineColor::InitColor();
    FlurryManager::DailyModeReport(GameData::IsDaily());

    ApplicationSceneManager& manager = *ApplicationSceneManager::Instance();
    // Asked again because the destination may differ from the one tested for the tap, such as
    // ChapterSelect. If the switch is not possible, the flag stays false and the buttons are not
    // left dead. It is asked before `SwitchTo`, which could change the answer.
    playBtnClick_ = manager.CanSwitchTo(destination);
    manager.SwitchTo(destination);
}

void HomeViewManager::ShowCaption() {
    const Text caption =
        GameData::NeverPlayBefore()
            ? LanguageService::GetStringByKey("PLAY", u"PLAY")
            : LanguageService::GetStringByKey("Level", u"Level {0}", GameData::UnlockLevelMode(ClassicMode()));
    for (const auto& label : LevelText) label->SetText(caption);
}

void HomeViewManager::SetPlayInteractable(bool interactable) {
    for (const auto& button : playBtn) button->SetInteractable(interactable);
}

}  // namespace lexmoor

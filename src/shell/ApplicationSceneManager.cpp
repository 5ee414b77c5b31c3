/*
 * Switches screens by handing over from one state machine to the next. A request passes the checks
 * in `SwitchTo`, then `Present` starts the lock, wakes the new root, runs the transition and tells
 * the listeners. A refused request is dropped, except one for the level-complete screen from a
 * play screen, which `OnUpdate` makes as soon as the checks allow.
 */
#include "shell/ApplicationSceneManager.h"

#include "data/GameData.h"
#include "engine/ui/Canvas.h"
#include "shell/ScreenController.h"

namespace lexmoor {
namespace {

/// Longer than a screen's fade, so that one switch is over before the next begins.
constexpr float kChangeSeconds = 0.6f;
constexpr float kBackgroundFadeSeconds = 0.5f;

// The names stand in the order of `SceneType`, whose value is the index.
const char* ViewName(SceneType type) {
    constexpr std::array<const char*, kSceneCount> kNames{
        "HomeView",       "GamePlayView",  "GameCompleteView", "SelectLevelView", "SelectChapterView",
        "CalerdarView",   "TwistGameView", "BibleGameView",    "ConnectGameView", "CrossGameView",
        "ScrollGameView", "HideGameView",  "PuzzleGameView",   "LinkGameView"};
    return kNames.at(static_cast<size_t>(type));
}

}  // namespace

bool ApplicationSceneManager::CanSwitchTo(SceneType type) const {
    return type != CurrentScene() && RootOf(type) && !isWordFlying_ && !isChangingScene_;
}

void ApplicationSceneManager::SwitchTo(SceneType type) {
    if (!RootOf(type)) return LogWarning("The main scene has no screen for {0}", SceneTypeName(type));
    if (type == CurrentScene()) return RepeatAppearance();
    if (CanSwitchTo(type)) {
        // An accepted switch also drops a completion that was still waiting, or it would pull the
        // player off the new screen.
        completion_ = Completion::None;
        Present(type);
    } else if (type == SceneType::GameComplete && IsPlayScene(CurrentScene())) {
        // Nobody may ask again, and a finished level has no other way out.
        completion_ = Completion::Waiting;
    }
}

void ApplicationSceneManager::OnUpdate() {
    if (completion_ != Completion::Waiting || !CanSwitchTo(SceneType::GameComplete)) return;
    completion_ = Completion::MadeLate;
    Present(SceneType::GameComplete);
}

Node* ApplicationSceneManager::RootOf(SceneType type) const {
    return type == SceneType::Undefined ? nullptr : SceneObjects.at(static_cast<size_t>(type)).Get();
}

// Made on first use and kept for later visits. The caller must have checked that the root exists.
UISceneStateMachine& ApplicationSceneManager::MachineOf(SceneType type) {
    auto& machine = machines_.at(static_cast<size_t>(type));
    if (!machine) machine = UISceneStateMachine::Make(type, *Handle(RootOf(type)->GetInChildren<ScreenController>()));
    return *machine;
}

void ApplicationSceneManager::Present(SceneType type) {
    GameData::SetCurrentView(ViewName(type));
    isChangingScene_ = true;
    CallLater("ResetIsChangingScene", kChangeSeconds, &ApplicationSceneManager::ResetIsChangingScene);

    // The current machine changes before the transition and the event, so `CurrentScene` already
    // gives the new screen to whatever they call.
    UISceneStateMachine* previous = std::exchange(currentFSM_, &MachineOf(type));
    RootOf(type)->SetActive(true);
    if (previous) {
        previous->LeaveTo(*currentFSM_);
    } else {
        currentFSM_->EnterFrom(nullptr);
    }
    onPresentingSceneChange(previous ? previous->type : SceneType::Undefined, type);
}

void ApplicationSceneManager::RepeatAppearance() {
    // The flight that held the switch up may ask for it too, on landing. The level must not be completed twice.
    if (completion_ == Completion::MadeLate) return;
    LogError("you're attempt getting into the same scene twice");
    currentFSM_->EnterFrom(nullptr);
}

void ApplicationSceneManager::ShowBackgroundCanvas() {
    if (BackgroundCanvas->IsActive()) return;
    BackgroundCanvas->SetActive(true);
    Animate().FadeTo(*backgroundCanvasGroup, 1, kBackgroundFadeSeconds);
}

void ApplicationSceneManager::HideBackgroundCanvas() {
    if (!BackgroundCanvas->IsActive()) return;
    // The node goes inactive only once the fade is over, or the picture would vanish at once.
    Animate().FadeTo(*backgroundCanvasGroup, 0, kBackgroundFadeSeconds).OnComplete([this] {
        BackgroundCanvas->SetActive(false);
    });
}

}  // namespace lexmoor

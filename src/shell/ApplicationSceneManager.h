#pragma once

#include <array>
#include <memory>

#include "data/Singletons.h"
#include "shell/UISceneStateMachine.h"

namespace lexmoor {

class CanvasGroup;

/// The only way from one screen to another. A switch is refused, and changes nothing, while a found word flies and
/// just after another switch.
class ApplicationSceneManager : public SingleInstance<ApplicationSceneManager> {
public:
    Handle<Node> BackgroundCanvas;
    Handle<CanvasGroup> backgroundCanvasGroup;
    /// By `SceneType`. Each holds a `ScreenController`.
    std::array<Handle<Node>, kSceneCount> SceneObjects;

    /// From where and to where, after every accepted switch.
    Event<SceneType, SceneType> onPresentingSceneChange;

    /// Null before the first switch.
    UISceneStateMachine* PresentingSceneFSM() const { return currentFSM_; }
    SceneType CurrentScene() const { return currentFSM_ ? currentFSM_->type : SceneType::Undefined; }

    /// Whether a switch to another screen would be accepted now. A tap asks before it locks or hides anything.
    bool CanSwitchTo(SceneType type) const;
    /// To the screen on show, it logs an error and repeats the appearance.
    void SwitchTo(SceneType type);

    void SwitchToHomeScene() { SwitchTo(SceneType::Home); }
    void SwitchToPlayGameScene() { SwitchTo(SceneType::GamePlay); }
    void SwitchToCrossGameScene() { SwitchTo(SceneType::GameCross); }
    void SwitchToTwistGameScene() { SwitchTo(SceneType::GameTwist); }
    void SwitchToBibleGameScene() { SwitchTo(SceneType::GameBible); }
    void SwitchToConnectGameScene() { SwitchTo(SceneType::GameConnect); }
    void SwitchToScrollGameScene() { SwitchTo(SceneType::GameScroll); }
    void SwitchToHideGameScene() { SwitchTo(SceneType::GameHide); }
    void SwitchToPuzzleGameScene() { SwitchTo(SceneType::GamePuzzle); }
    void SwitchToLinkGameScene() { SwitchTo(SceneType::GameLink); }
    void SwitchToCalerdarScene() { SwitchTo(SceneType::Calendar); }
    void SwitchToSelectChapterScene() { SwitchTo(SceneType::ChapterSelect); }
    void SwitchToSelectLevelScene() { SwitchTo(SceneType::LevelSelect); }
    /// Refused on a play screen, it waits there and is made as soon as it can be.
    void SwitchToCompleteGameScene() { SwitchTo(SceneType::GameComplete); }

    bool isWordFlying() const { return isWordFlying_; }
    bool isChangingScene() const { return isChangingScene_; }
    /// From the last word of a level until the play view is next enabled or disabled. There is no going back then.
    bool isLevelCompleted() const { return isLevelCompleted_; }
    void OnWordFlying() { isWordFlying_ = true; }
    void OnWordStopFlying() { isWordFlying_ = false; }
    void OnLevelCompleted() { isLevelCompleted_ = true; }
    void IsLevelCompletedSetToFalse() { isLevelCompleted_ = false; }

    /// The series picture behind the play, level-select and level-complete screens.
    void ShowBackgroundCanvas();
    void HideBackgroundCanvas();

private:
    enum class Completion { None, Waiting, MadeLate };

    void OnWake() override { BecomeInstance(); }
    void OnStart() override { SwitchToHomeScene(); }
    void OnUpdate() override;

    Node* RootOf(SceneType type) const;
    UISceneStateMachine& MachineOf(SceneType type);
    void Present(SceneType type);
    void RepeatAppearance();
    void ResetIsChangingScene() { isChangingScene_ = false; }

    std::array<std::unique_ptr<UISceneStateMachine>, kSceneCount> machines_;
    UISceneStateMachine* currentFSM_ = nullptr;
    Completion completion_ = Completion::None;
    bool isWordFlying_ = false;
    bool isLevelCompleted_ = false;
    bool isChangingScene_ = false;
};

}  // namespace lexmoor

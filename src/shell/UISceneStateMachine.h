#pragma once

#include <memory>

#include "engine/Handle.h"
#include "shell/Routing.h"
#include "shell/SceneType.h"

namespace lexmoor {

class ScreenController;

/// Stands for one screen: tells its controller when it comes and goes, and says what the HUD's buttons do there.
class UISceneStateMachine : public IBack {
public:
    /// The machine that suits the screen.
    static std::unique_ptr<UISceneStateMachine> Make(SceneType type, ScreenController& viewController);

    UISceneStateMachine(SceneType type, ScreenController& viewController);

    const SceneType type;
    const Handle<ScreenController> viewController;
    /// Of the last switches into and out of this screen.
    UISceneStateMachine* FromState = nullptr;
    UISceneStateMachine* ToState = nullptr;

    void EnterFrom(UISceneStateMachine* from);
    void LeaveTo(UISceneStateMachine& to);
    /// Goes home.
    void OnBackBtnTap() override;

protected:
    /// Has the screen appear, once its components have had time to start.
    virtual void Next();
};

}  // namespace lexmoor

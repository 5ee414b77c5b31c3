/*
 * Carries screen switches and HUD taps to the screens' controllers. `LeaveTo` starts the old
 * screen's fade-out and hands over to the new machine's `EnterFrom`, which notes where it came
 * from and lets `Next` bring its own screen up. A machine answers those taps whose interfaces it
 * inherits, either by forwarding them to its controller or by asking the scene manager for another
 * screen. `Make` decides which machine a screen gets.
 */
#include "shell/UISceneStateMachine.h"

#include "data/GameData.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/ScreenController.h"

namespace lexmoor {
namespace {

constexpr float kAppearDelaySeconds = 0.1f;

ApplicationSceneManager& manager() { return *ApplicationSceneManager::Instance(); }

/// Passes a tap on to the screen's controller, if it has a use for it.
template <class Interface>
void Forward(const UISceneStateMachine& machine, void (Interface::*tap)()) {
    // A cast across to an interface the controller may not have. It gives null if it doesn't, and
    // the tap is dropped.
    if (auto* taker = dynamic_cast<Interface*>(machine.viewController.Get())) (taker->*tap)();
}

struct HomeStateMachine : UISceneStateMachine, IInvite {
    using UISceneStateMachine::UISceneStateMachine;

    void OnInviteBtnTap() override {}
    void OnBackBtnTap() override {
        // Home has no screen to go back to, so back leaves the game, but not in the middle of a
        // switch.
        if (!manager().isChangingScene()) engine().RequestQuit();
    }
};

struct CompleteGameStateMachine : UISceneStateMachine, IDic {
    using UISceneStateMachine::UISceneStateMachine;

    void OnDictionaryBtnTap() override { Forward(*this, &IDic::OnDictionaryBtnTap); }
    // Overrides the way home: back does nothing here.
    void OnBackBtnTap() override {}
};

struct LevelStateMachine : UISceneStateMachine {
    using UISceneStateMachine::UISceneStateMachine;

    void OnBackBtnTap() override { manager().SwitchToSelectChapterScene(); }
};

/// Its screen is built when the game starts, so it has nothing to wait for.
struct ChapterStateMachine : UISceneStateMachine {
    using UISceneStateMachine::UISceneStateMachine;

    // Calls the controller within the switch itself, without the delay of the base.
    void Next() override { viewController->ViewWillAppear(); }
};

/// Connect and Cross: a wheel has no letters for the fan to blow away.
struct WheelStateMachine : UISceneStateMachine, IDic, IHint, IBonusWords, IShuffle {
    using UISceneStateMachine::UISceneStateMachine;

    void OnDictionaryBtnTap() override { Forward(*this, &IDic::OnDictionaryBtnTap); }
    // Hint, shuffle and fan change their interface on the way: the HUD asks for `IHint`, the
    // controller offers `IPlayTools`.
    void OnHintBtnTap() override { Forward(*this, &IPlayTools::Hint); }
    void OnBonusWordBtnTap() override { Forward(*this, &IBonusWords::OnBonusWordBtnTap); }
    void OnShuffleBtnTap() override { Forward(*this, &IPlayTools::Shuffle); }
    void OnBackBtnTap() override {
        // On the other play screens the daily flag isn't looked at, and back goes home.
        const bool hostsDaily =
            type == SceneType::GamePlay || type == SceneType::GameTwist || type == SceneType::GameCross;
        manager().SwitchTo(hostsDaily && GameData::IsDaily() ? SceneType::Calendar : SceneType::Home);
    }
};

struct PlayStateMachine : WheelStateMachine, IFan {
    using WheelStateMachine::WheelStateMachine;

    void OnFanBtnTap() override { Forward(*this, &IPlayTools::Fan); }
};

}  // namespace

std::unique_ptr<UISceneStateMachine> UISceneStateMachine::Make(SceneType type, ScreenController& viewController) {
    switch (type) {
        case SceneType::Home: return std::make_unique<HomeStateMachine>(type, viewController);
        case SceneType::GameComplete: return std::make_unique<CompleteGameStateMachine>(type, viewController);
        case SceneType::LevelSelect: return std::make_unique<LevelStateMachine>(type, viewController);
        case SceneType::ChapterSelect: return std::make_unique<ChapterStateMachine>(type, viewController);
        // The base is enough here: a delayed appearance, and back goes home.
        case SceneType::Calendar: return std::make_unique<UISceneStateMachine>(type, viewController);
        case SceneType::GameConnect:
        case SceneType::GameCross: return std::make_unique<WheelStateMachine>(type, viewController);
        // The remaining play screens, Link among them. Its machine would take a fan tap, but the
        // HUD shows no fan button there.
        default: return std::make_unique<PlayStateMachine>(type, viewController);
    }
}

UISceneStateMachine::UISceneStateMachine(SceneType type, ScreenController& viewController)
    : type(type), viewController(&viewController) {}

void UISceneStateMachine::EnterFrom(UISceneStateMachine* from) {
    // Set before `Next`, so that an override can already read it.
    FromState = from;
    Next();
}

void UISceneStateMachine::LeaveTo(UISceneStateMachine& to) {
    // The old screen begins to fade before the new one is told, so with the usual delay of 0.1 s
    // and fades of 0.5 s the two overlap.
    viewController->ViewWillDisappear();
    ToState = &to;
    to.EnterFrom(this);
}

void UISceneStateMachine::OnBackBtnTap() { manager().SwitchToHomeScene(); }

void UISceneStateMachine::Next() {
    viewController->CallLater("ViewWillAppear", kAppearDelaySeconds, &ScreenController::ViewWillAppear);
}

}  // namespace lexmoor

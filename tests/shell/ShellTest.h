#pragma once

#include <gmock/gmock.h>

#include "data/DataTest.h"
#include "scenes/shell/ShellScreens.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/ScreenController.h"
#include "shell/hud/UIViewController.h"

namespace lexmoor {

/// A screen that only writes down what it is told.
class NotedScreen : public ScreenController, public IPlayTools, public IDic, public IBonusWords {
public:
    NotedScreen(SceneType type, std::vector<std::string>& notes) : notes_(notes) {
        onViewWillAppear.Add(this, [type, &notes] { notes.push_back(Format("+{0}", SceneTypeName(type))); });
        onViewWillDisAppear.Add(this, [type, &notes] { notes.push_back(Format("-{0}", SceneTypeName(type))); });
    }

    void Hint() override { notes_.emplace_back("hint"); }
    void Shuffle() override { notes_.emplace_back("shuffle"); }
    void Fan() override { notes_.emplace_back("fan"); }
    void OnDictionaryBtnTap() override { notes_.emplace_back("dictionary"); }
    void OnBonusWordBtnTap() override { notes_.emplace_back("bonus"); }

private:
    std::vector<std::string>& notes_;
};

/// The real shell and HUD over empty screens, at rest on the home screen.
class ShellTest : public DataTest {
protected:
    ShellTest() {
        Start();
        scene().Instantiate([this](Node& root) {
            MainScene main = BuildShell(root.Stretch());
            BuildSeriesBackground(main);
            BuildHud(main);
            for (size_t index = 0; index < kSceneCount; ++index) {
                const auto type = static_cast<SceneType>(index);
                main.AddScreen<NotedScreen>(type, type, notes_);
            }
        });
        Settle();
    }

    static ApplicationSceneManager& manager() { return *ApplicationSceneManager::Instance(); }
    static UIViewController& hud() { return *UIViewController::Instance(); }

    /// Waits until switches and the back key work again, and forgets the notes.
    void Settle() {
        Wait(0.8f);
        notes_.clear();
    }
    void GoTo(SceneType type) {
        if (manager().CurrentScene() != type) manager().SwitchTo(type);
        Settle();
    }
    void PressBack() {
        engine().PressBack();
        Step();
    }
    /// What the screens were told since the last call: "-Home +GamePlay hint".
    std::string TakeNotes() { return Join(std::exchange(notes_, {}), " "); }

private:
    std::vector<std::string> notes_;
};

}  // namespace lexmoor

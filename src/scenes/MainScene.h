#pragma once

#include "engine/Node.h"
#include "shell/SceneType.h"

namespace lexmoor {

class ScreenController;

/// Builds "main_0" and "main_1", which differ only in the theme's sprites.
void BuildMainScene(Node& scene);

/// What a builder is given. Each is one line of `BuildMainScene`: `BuildCalendarScreen(scene);`. Nothing wakes before
/// the whole scene is built, so reach the shell through these and not through `Instance`.
struct MainScene {
    Node& root;
    class ApplicationSceneManager& manager;
    /// A dialog's builder sets its page here.
    class UIViewController& hud;

    /// The root of a new screen: full size, inactive and faded out, with `controller` on it, wired to its canvas and
    /// known to the manager. Build the screen under it.
    ///
    ///     Node& screen = scene.AddScreen<CalendarController>(SceneType::Calendar).node();
    template <class Controller, class... Args>
    Controller& AddScreen(SceneType type, Args&&... args) {
        Controller& controller = AddScreenRoot(type).template Add<Controller>(std::forward<Args>(args)...);
        Wire(controller);
        return controller;
    }

private:
    Node& AddScreenRoot(SceneType type);
    static void Wire(ScreenController& controller);
};

}  // namespace lexmoor

#pragma once

#include "scenes/MainScene.h"
#include "scenes/kit/Pieces.h"
#include "shell/PopupView.h"

namespace lexmoor {

/// A dialog's frame with its controller, wired to the shade, the panel and the close button.
template <class Controller>
struct PopupFrame {
    kit::Dialog dialog;
    Controller& controller;
    Node& root;
};

/// Builds it on `root`, which the template of a dialog is given. The close button's action is `closeAction`.
template <class Controller>
PopupFrame<Controller> FramePopup(Node& root, Vec2 size, std::string closeAction) {
    const kit::Dialog dialog = kit::DialogFrame(root, size);
    auto& controller = root.Add<Controller>();
    controller.BackgroundShadow = &dialog.shade;
    controller.panel = &dialog.panel;
    dialog.close.Bind(std::move(closeAction), &controller, &Controller::CloseView);
    return {dialog, controller, root};
}

/// An inactive dialog under the scene's root. `name` is its controller's class, which names the close button's action.
template <class Controller>
PopupFrame<Controller> AddPopup(MainScene& scene, const std::string& name, Vec2 size) {
    return FramePopup<Controller>(scene.root.AddChild(name).SetActive(false), size, name + ".CloseView");
}

}  // namespace lexmoor

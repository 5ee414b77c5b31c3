/*
 * Builds the toast's banner, a strip as wide as the canvas that hangs from the top edge on a layer
 * of its own, with a gold rim along its bottom and a label that GameNofitication fills.
 */
#include "scenes/kit/Pieces.h"
#include "scenes/shell/ShellScreens.h"
#include "shell/hud/GameNofitication.h"

namespace lexmoor {

void BuildToast(MainScene& scene) {
    constexpr float kHeight = 180;  // That of the top bar, which it covers.
    constexpr float kRimHeight = 8;

    const float width = engine().CanvasSize().x;
    Node& banner = kit::Shape(scene.root, {{}, {width, kHeight}, anchor::kTop}, skin::kInk, 0).node();
    banner.SetPivot(anchor::kTop).Add<Canvas>(layer::kToast);
    kit::Shape(banner, {{0, kRimHeight / 2}, {width, kRimHeight}, anchor::kBottom}, skin::kGold, 0);
    banner.Add<GameNofitication>().content = &kit::InkText(banner, {{}, {1000, 140}}, 58, kWhite);
}

}  // namespace lexmoor

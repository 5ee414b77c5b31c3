#include "scenes/kit/Pieces.h"
#include "scenes/shell/ShellScreens.h"
#include "shell/hud/GameNofitication.h"

namespace lexmoor {

void BuildToast(MainScene& scene) {
    // The banner reaches from the top edge to under the top bar, so that its card slides to rest clear of the buttons.
    Node& banner = kit::Box(scene.root, "Toast", {{}, {1080, 330}, anchor::kTop}).SetPivot(anchor::kTop);
    banner.Add<Canvas>(layer::kToast);
    Node& card = kit::Card(banner, "Card", {{0, 110}, {860, 120}, anchor::kBottom});
    banner.Add<GameNofitication>().content = &kit::InkText(card, {{}, {800, 100}}, 54);
}

}  // namespace lexmoor

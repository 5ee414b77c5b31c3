#include "play/Stage.h"

#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

// What the HUD takes at the screen's edges, with a small gap.
constexpr float kTopRowHeight = 152;
constexpr float kToolbarHeight = 212;

constexpr float kBubbleAbovePanel = 58;
constexpr float kBubbleOverTitle = -30;
constexpr float kLeastRoomForBubble = 80;

float CeilingOnScreen() { return engine().CanvasSize().y / 2 - kTopRowHeight; }

float FloorOnScreen() {
    const float bannerLift = UIViewController::Instance()->BottomViewRect->Position().y;
    return -engine().CanvasSize().y / 2 + bannerLift + kToolbarHeight;
}

}  // namespace

void Stage::OnUpdate() {
    const float floor = FloorOnScreen();
    const float ceiling = CeilingOnScreen();
    const float height = gamePanel_->Size().y * gamePanel_->Scale().y;
    const float scale = std::min(1.f, (ceiling - floor) / height);

    const float centre = gamePanel_->Position().y * scale;
    const float reach = height * scale / 2;
    const float clearCentre = std::min(std::max(centre, floor + reach), ceiling - reach);
    node().SetScale(scale).SetPosition({0, clearCentre - centre});
}

void BubblePerch::OnUpdate() {
    const float panelTop = engine().Root().ToLocal(node().Parent()->WorldBounds().max).y;
    const bool hasRoom = CeilingOnScreen() - panelTop >= kLeastRoomForBubble;
    node().SetPosition({0, hasRoom ? kBubbleAbovePanel : kBubbleOverTitle});
}

}  // namespace lexmoor

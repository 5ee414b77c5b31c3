#include "play/Stage.h"

#include "shell/hud/UIViewController.h"

namespace lexmoor {
namespace {

// What the HUD takes at the screen's edges, with a small gap.
constexpr float kTopRowHeight = 152;
constexpr float kToolbarHeight = 212;

/// The bubble's middle above the panel's top: its lower edge clears the panel's title band by 14.
constexpr float kBubbleAbovePanel = 62;

float CeilingOnScreen() { return engine().CanvasSize().y / 2 - kTopRowHeight; }

float FloorOnScreen() {
    const float bannerLift = UIViewController::Instance()->BottomViewRect->Position().y;
    return -engine().CanvasSize().y / 2 + bannerLift + kToolbarHeight;
}

}  // namespace

void Stage::OnUpdate() {
    const float floor = FloorOnScreen();
    const float ceiling = CeilingOnScreen() - roomAbove_;
    const float height = gamePanel_->Size().y * gamePanel_->Scale().y;
    const float scale = std::min(1.f, (ceiling - floor) / height);

    const float centre = gamePanel_->Position().y * scale;
    const float reach = height * scale / 2;
    const float clearCentre = std::min(std::max(centre, floor + reach), ceiling - reach);
    node().SetScale(scale).SetPosition({0, clearCentre - centre});
}

void Stage::PerchAbove(Node& bubble) {
    bubble.SetPosition({0, kBubbleAbovePanel});
    roomAbove_ = kRoomForBubble;
}

}  // namespace lexmoor

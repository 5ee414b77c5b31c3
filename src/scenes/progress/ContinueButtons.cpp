/*
 * Builds the hidden set of buttons for the end of a level and files each one in the NextBtn by its
 * slot. The plain buttons share one spot and the video buttons another just below, so one of each
 * kind can be on show together, but two of the same kind would overlap. The method that adds a
 * button returns its label, which is then either given a fixed phrase or stored in the set without
 * one.
 */
#include "scenes/progress/ContinueButtons.h"

#include "scenes/kit/Pieces.h"
#include "screens/complete/CompleteGameView.h"
#include "screens/complete/NextBtn.h"

namespace lexmoor {
namespace {

using namespace kit;

// The plain button keeps its place whether or not a video is offered under it.
constexpr Spot kPlainButton{{0, -530}, {640, 170}};
// With centred spots its top edge lies at -708 + 67 = -641 and the plain button's bottom edge at
// -530 - 85 = -615, so 26 units part them.
constexpr Spot kVideoButton{{0, -708}, {520, 134}};
constexpr float kVideoButtonDelay = 0.12f;

/// Adds the buttons of a set, each to its slot.
struct Buttons {
    NextBtn& set;
    CompleteGameView& view;

    Label& Plain(NextBtn::Slot slot, std::string action, void (CompleteGameView::*handler)(),
                 std::string_view icon = {}) const {
        const Pill pill = PillButton(set.node(), kPlainButton, PillColor::Green, UIAFX::ui_click, icon);
        pill.button.Bind("CompleteGameView." + action, &view, handler);
        Node& node = PopWhenShown(pill.button.node());
        // The other handlers play a sound of their own, which the button's would cut off.
        if (slot != NextBtn::kReplay) node.Remove(node.Get<AFXButton>());
        set.Btns[slot] = &node;
        return pill.label;
    }

    Label& Video(NextBtn::Slot slot) const {
        const Pill pill = PillButton(set.node(), kVideoButton, PillColor::Orange, UIAFX::ui_click, "icon_video");
        pill.button.Bind("CompleteGameView.OnRewardBtnClick", &view, &CompleteGameView::OnRewardBtnClick);
        set.Btns[slot] = &PopWhenShown(pill.button.node(), kVideoButtonDelay);
        return pill.label;
    }
};

Label& WithCoin(Label& label) {
    constexpr float kCoinSize = 80;
    Node& text = label.node();
    // The text gives up 80 units on its right, and the coin, centred 40 beyond the new edge, fills
    // just that strip, so the two do not share room.
    text.SetOffsets(text.OffsetMin(), text.OffsetMax() - Vec2{kCoinSize, 0});
    Sprite(text, "coin", {{kCoinSize / 2, 0}, {kCoinSize, kCoinSize}, anchor::kRight});
    return label;
}

Label& Doubled(Label& label) {
    // Hung on the label's parent, not on the label, and reaching -18 + 52 = 34 units past the
    // parent's right edge.
    Node& badge = Shape(*label.node().Parent(), {{-18, -14}, {104, 68}, anchor::kTopRight}, skin::kAlert).node();
    Title(badge, {{}, {96, 64}}, 46).SetText(u"×2");
    return label;
}

}  // namespace

NextBtn& AddContinueButtons(Node& screen, CompleteGameView& view) {
    NextBtn& set = screen.AddChild("NextBtn").SetActive(false).Add<NextBtn>();
    set.coinGeneratePlace = &Box(screen, "CoinSource", {kPlainButton.position, {}});
    set.coinTemplate = FlyingCoin;

    const Buttons add{set, view};
    Say(add.Plain(NextBtn::kDaily, "OnDailyBtnClick", &CompleteGameView::OnDailyBtnClick),
        {"complete_collect", u"Collect"});
    Say(add.Plain(NextBtn::kNext, "Continue", &CompleteGameView::Continue), {"complete_next", u"Next level"});
    set.collectText_0 = &WithCoin(add.Plain(NextBtn::kCollect, "Continue", &CompleteGameView::Continue));
    Say(add.Plain(NextBtn::kReplay, "OnReplayBtnClick", &CompleteGameView::OnReplayBtnClick, "icon_replay"),
        {"complete_replay", u"Try again"});

    set.RewardText = &WithCoin(add.Video(NextBtn::kNextWithVideo));
    set.collectText_1 = &Doubled(add.Video(NextBtn::kCollectWithVideo));
    Say(add.Video(NextBtn::kResumeWithVideo), {"complete_resume", u"Keep going"});
    return set;
}

}  // namespace lexmoor

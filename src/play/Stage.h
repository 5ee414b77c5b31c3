#pragma once

#include "engine/Node.h"

// A tall board, above all over a banner, leaves little of a 9:16 screen. These keep things from overlapping there.

namespace lexmoor {

/// On a screen-sized parent of the game panel: moves and shrinks it as far as is needed to keep the panel between the
/// HUD's top row and its toolbar.
class Stage : public Component {
public:
    /// Between the HUD's top row and the panel, for the picked word's bubble: its height and a little more.
    static constexpr float kRoomForBubble = 104;

    explicit Stage(Node& gamePanel) : gamePanel_(&gamePanel) {}

    /// Places the picked word's bubble, anchored at the top of the game panel, above the panel, and from now on keeps
    /// room for it under the top row, so that it covers neither the panel's title nor the HUD.
    void PerchAbove(Node& bubble);

private:
    void OnUpdate() override;

    Handle<Node> gamePanel_;
    float roomAbove_ = 0;
};

}  // namespace lexmoor

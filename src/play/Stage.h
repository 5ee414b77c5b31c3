#pragma once

#include "engine/Node.h"

// A tall board, above all over a banner, leaves little of a 9:16 screen. These keep things from overlapping there.

namespace lexmoor {

/// On a screen-sized parent of the game panel: moves and shrinks it as far as is needed to keep the panel between the
/// HUD's top row and its toolbar.
class Stage : public Component {
public:
    explicit Stage(Node& gamePanel) : gamePanel_(&gamePanel) {}

private:
    void OnUpdate() override;

    Handle<Node> gamePanel_;
};

/// Holds the picked word's bubble, which is anchored at the top of the game panel, above that panel or, where there is
/// no room, over its title.
class BubblePerch : public Component {
    void OnUpdate() override;
};

}  // namespace lexmoor

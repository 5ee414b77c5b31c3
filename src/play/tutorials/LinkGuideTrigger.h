#pragma once

#include "engine/Node.h"

namespace lexmoor {

/// Shows the Link tutorial on the first Link level, once in an installation. It sits on the Link screen, which it
/// hears coming on show, and puts the tutorial over the whole game.
class LinkGuideTrigger : public Component {
public:
    /// Long enough for the cards to be laid out.
    static constexpr float guideDelay = 0.6f;

    /// Has a `LinkModeGuide` on its root.
    NodeTemplate guideTemplate;

    void ShowPlayGuideView_1();

private:
    void OnEnable() override;
};

}  // namespace lexmoor

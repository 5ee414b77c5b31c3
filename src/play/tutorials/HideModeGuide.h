#pragma once

#include "engine/Node.h"

namespace lexmoor {

class GuideAnimHide;
class Label;
class TouchArea;

/// The hidden word of Hide, in three beats: a tip on the coins, a guided swipe of a word that uncovers some of them,
/// and a closing tip. Without a guide word on the board the swipe is passed over.
class HideModeGuide : public Component {
public:
    static constexpr float kTipDelay = 3;

    // Set on the template.
    Handle<Label> Content;
    Handle<Node> TipPanel;
    Handle<GuideAnimHide> anim;  ///< Inactive until the first confirmation.
    Handle<TouchArea> mask;      ///< Catches touches in the last beat only.
    bool first = true;

    void OnGotItBtnClick();
    void SetTip();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnGuideWordAccepted();
    void HighlightCoins(bool high) const;
};

}  // namespace lexmoor

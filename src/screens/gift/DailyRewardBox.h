#pragma once

#include "engine/Node.h"

namespace lexmoor {

class Button;
class CanvasGroup;
class Image;

/// One of the closed boxes of the daily gift.
class DailyRewardBox : public Component {
public:
    Event<DailyRewardBox&> onSelectSelfAsDailyReward;
    /// It has reached the middle.
    Event<> onOpenGiftBox;

    Handle<Button> btn;
    Handle<CanvasGroup> canvasGroup;
    /// Flashes over the box as it is picked.
    Handle<Image> giftBoxMask;
    /// The first is enabled as the box opens; the second plays while it waits.
    Handle<Component> rotateAnimation;
    Handle<Component> scaleAnimation;

    void Select();
    /// Another box was picked.
    void Abandon();
    void FadeOut();

private:
    void Vanish(float seconds);
};

}  // namespace lexmoor

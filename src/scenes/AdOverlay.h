#pragma once

#include "engine/Node.h"
#include "platform/AdDisplay.h"

namespace lexmoor {

class Label;

/// Draws the placeholder ads. It works while the engine is paused, so nothing in it is animated or makes a sound.
class AdOverlay : public Component {
public:
    Handle<Node> banner;
    Handle<Node> card;
    Handle<Label> kind;
    Handle<Label> note;
    Handle<Label> countdown;

    /// The card's close button was tapped.
    Event<> onClose;

    void Show(const AdDisplay& display);

private:
    void ShowBanner(BannerPosition position, int pixels);
    void ShowCard(AdCard which, int secondsLeft);
};

AdOverlay& AddAdOverlay(Node& parent);

}  // namespace lexmoor

#pragma once

#include "play/PlayGameView.h"

namespace lexmoor {

/// The view of Connect and Cross. It places the wheel and the answer grid by the screen's shape and the banner.
class WheelPlayView : public PlayGameView {
public:
    using PlayGameView::PlayGameView;

private:
    void handleBannerAdLayout() override;
};

class PlayGameViewConnect : public WheelPlayView {
public:
    PlayGameViewConnect() : WheelPlayView(Mode::Connect) {}
};

class PlayGameViewCross : public WheelPlayView {
public:
    PlayGameViewCross() : WheelPlayView(Mode::Cross) {}
};

}  // namespace lexmoor

#pragma once

#include "play/PlayGameView.h"

namespace lexmoor {

/// The view of every mode but the wheels: it resizes its board and word panel whenever a grid has been sized.
class GridPlayView : public PlayGameView {
public:
    using PlayGameView::PlayGameView;

private:
    void OnEnable() override;
    void LayoutLetterView() override;
    void OnLayoutChange(bool isRect);
};

template <Mode M>
class GridPlayViewOf : public GridPlayView {
public:
    GridPlayViewOf() : GridPlayView(M) {}
};

using PlayGameViewSearch = GridPlayViewOf<Mode::Normal>;
using PlayGameViewBible = GridPlayViewOf<Mode::Bible>;
using PlayGameViewTwist = GridPlayViewOf<Mode::Twist>;
using PlayGameViewHide = GridPlayViewOf<Mode::Hide>;
using PlayGameViewScroll = GridPlayViewOf<Mode::Scroll>;
using PlayGameViewLink = GridPlayViewOf<Mode::Link>;
using PlayGameViewPuzzle = GridPlayViewOf<Mode::Puzzle>;

}  // namespace lexmoor

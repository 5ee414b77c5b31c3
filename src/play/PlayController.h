#pragma once

#include "play/PlayEvents.h"
#include "shell/Routing.h"
#include "shell/ScreenController.h"

namespace lexmoor {

/// Fades a play screen, and turns the switch and the toolbar's taps into that screen's `PlayEvents`.
class PlayScreenController : public ScreenController, public IPlayTools, public IDic, public IBonusWords {
public:
    explicit PlayScreenController(Mode mode) : events_(PlayEvents::Of(mode)) {}

    void ViewWillAppear() override;
    void ViewWillDisappear() override;

    /// The bonus-word list was asked for.
    Event<> handleBonusViewEvent;

    void Hint() override { events_.handleHintEvent(); }
    void Shuffle() override { events_.handleShuffleEvent(); }
    void Fan() override { events_.handleFanEvent(); }
    void OnDictionaryBtnTap() override;
    /// Opens or closes the bonus-word list.
    void OnBonusWordBtnTap() override;
    void BonusView() { handleBonusViewEvent(); }

private:
    PlayEvents& events_;
};

template <Mode M>
class PlayController : public SingleScreen<PlayController<M>, PlayScreenController> {
public:
    PlayController() : SingleScreen<PlayController, PlayScreenController>(M) {}
};

/// Normal and Daily.
using PlayGameViewController = PlayController<Mode::Normal>;
using PlayGameViewControllerBible = PlayController<Mode::Bible>;
using PlayGameViewControllerTwist = PlayController<Mode::Twist>;
using PlayGameViewControllerConnect = PlayController<Mode::Connect>;
using PlayGameViewControllerCross = PlayController<Mode::Cross>;
using PlayGameViewControllerScroll = PlayController<Mode::Scroll>;
using PlayGameViewControllerHide = PlayController<Mode::Hide>;
using PlayGameViewControllerPuzzle = PlayController<Mode::Puzzle>;
using PlayGameViewControllerLink = PlayController<Mode::Link>;

}  // namespace lexmoor

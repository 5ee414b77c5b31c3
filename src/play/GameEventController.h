#pragma once

#include "data/Singletons.h"

namespace lexmoor {

class WordGestureReceiver;

/// The event bus of the play screens. An event is raised by calling it: `bus().onWordReveal()`.
class GameEventController : public SingleInstance<GameEventController> {
public:
    /// The last target word was stored; its flight is still to come.
    static inline Event<> onWordCollectCompleted;
    /// The level is won, and its result is to be recorded.
    static inline Event<> onLevelCompleted;

    Event<> onWordReveal;
    Event<> onBonusWordReveal;
    /// The player leaves the level-complete screen for the next level or for chapter select.
    Event<> onBeforeGotoNextLevel;
    /// The last word has landed, or a Link pair was joined: the level may now be complete.
    Event<> afterAddWordAnimation;

    /// A letter joined the selection.
    Event<WordGestureReceiver&> onAddWord;
    Event<> onFingerLeftScreen;
    Event<> onCleanAllSelectWord;
    /// The selection stepped back by one letter.
    Event<> onRemoveAnchorPoint;
    /// A new corner of the wheel's selection line, and whether it is the finger rather than a letter.
    Event<Vec2, bool> onAddAnchorPoint;
    /// Where the finger is, in the touch area's space.
    Event<Vec2> onUpdateLastAnchorPoint;

    /// Refused for want of coins.
    Event<> OnFailToHint;
    Event<> OnFailToFan;
    Event<> onPlayerUseHint;

    /// The selection is judged, and only then is its line cleared.
    void FingerLeftScreen() {
        onFingerLeftScreen();
        onCleanAllSelectWord();
    }

private:
    void OnWake() override { BecomeInstance(); }
    void OnStart() override;
};

/// For code that only runs inside the main scene, where the bus always exists.
inline GameEventController& bus() { return *Handle(GameEventController::Instance()); }

}  // namespace lexmoor

#pragma once

#include "data/Singletons.h"

namespace lexmoor {

/// Ends a level once its last word has landed, and counts the animations that must not be disturbed. The bus must be
/// awake before this is enabled.
class GameController : public SingleInstance<GameController> {
public:
    /// How many animations are moving the board. Hints and Link's cards wait for 0.
    static inline int io = 0;

    /// Counts a tween in `io` until it ends, however it ends. This takes the tween's `OnKill`.
    static Tween BusyDuring(Tween tween);

    void checkCompletedWord();

private:
    void OnEnable() override;

    static inline const ResetEachRun reset_{io};
};

}  // namespace lexmoor

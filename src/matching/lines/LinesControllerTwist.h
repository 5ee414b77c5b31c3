#pragma once

#include "board/Point.h"
#include "matching/lines/LinesController.h"

namespace lexmoor {

/// Marks a found word with a disc under each of its letters, and saves the path along which it was swiped.
class LinesControllerTwist : public LinesController {
public:
    LinesControllerTwist();

    /// A saved word has been redrawn through these cells, in this colour, and wants its connector bars.
    static inline Event<const std::vector<Point>&, Color> onRevealWord;

    void RevealLastMatchedWord() override;

private:
    void onPickupNewLevelWord(const Text& word) override;
    void ShowHint(GameLine& mark, const WordGestureReceiver& cell, Color color) const override;
    void Fly(GameLine& line, int index) const override;
};

}  // namespace lexmoor

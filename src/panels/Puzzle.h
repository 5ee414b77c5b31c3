#pragma once

#include "engine/Node.h"
#include "platform/Text.h"

namespace lexmoor {

class Label;

/// A chip: one word of a word panel.
class Puzzle : public Component {
public:
    Handle<Label> WordText;

    /// The word, as the level has it.
    Text puzzle;
    bool isReveal = false;
    bool haveHint = false;
    /// Its letters have left the board.
    bool isFlying = false;
    /// The line colour that its hint took.
    int ColorIndex = 0;

    /// Shows the word as found.
    virtual void SetViewToFillLetter() {}
    virtual void CompleteEffect() {}
    virtual void Hint() {}

    /// Ends when the chip leaves its panel. Chips are reused, so what flies to or from one checks this as it lands.
    LifeId Tenure() const { return tenure_.Life(); }
    void EndTenure() { tenure_.Renew(); }

private:
    Span tenure_;
};

}  // namespace lexmoor

#pragma once

#include "engine/ResetEachRun.h"
#include "panels/WordChip.h"

namespace lexmoor {

class TextSpacing;

/// The chip of Normal, Daily, Twist and Scroll, and Bible's tile. It can be masked down to its first letter.
class NormalPuzzle : public WordChip {
public:
    /// How many chips have been filled since a panel set it to 0.
    static inline int ID = 0;

    /// On while the chip is masked.
    Handle<TextSpacing> textSpacing;
    /// A tile's word stands in a passage, which shows it as found: the panel that lays the tile sets this, and it is
    /// called in place of changing the chip's own text.
    std::function<void(const Text& word)> showFoundInPassage;

    /// With `hideText`, every third chip is masked.
    void SetContent(const Text& word, bool showText, bool hideText);
    /// Makes it a tile whose left edge has its middle at `rect.min`, as wide as `rect`.
    void SetSize(const Rect& rect, float height);
    /// Masks it without resizing it.
    void SetNotCleartext();

private:
    void ShowFoundWord() override;

    static inline const ResetEachRun reset_{ID};
};

}  // namespace lexmoor

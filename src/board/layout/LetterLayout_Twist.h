#pragma once

#include "board/layout/BlockedWords.h"
#include "board/layout/LetterLayout.h"

namespace lexmoor {

/// Words as snake paths through neighbouring cells, on a grid that is sized to their letters.
class LetterLayout_Twist : public LetterLayout {
public:
    /// The first level's board, by `LanguageType`: its side, then a cell for each letter of its first three words.
    static const std::vector<std::vector<int>> EnglishGuide;

    /// Four columns or more, and as many rows or up to two more on a narrower screen (`screenProp` 0 to 2). The grid
    /// may have fewer cells than the words have letters: they share some.
    static GridSize CalcPanelSize(int letters, int screenProp);
    /// Of a grid of this size on this screen.
    static float KeySizeOf(GridSize size, bool isVerticalScreen);
    /// The first level's board for these words, with a filler under every cell, or nothing when the row does not fit
    /// them.
    static std::optional<LayoutRecord> GuideBoard(const std::vector<int>& row, const std::vector<Text>& words,
                                                  Random& random, TextView alphabet,
                                                  const BlockedWords& blocked = BlockedWords::None());

    bool IsFourColRow() const override { return true; }

private:
    void GuiedLayoutNormal() override;
    void GenerateNormal() override;
};

}  // namespace lexmoor

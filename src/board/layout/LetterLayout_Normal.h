#pragma once

#include "board/layout/LetterLayout.h"

namespace lexmoor {

/// Words on straight lines in a grid that is sized to them.
class LetterLayout_Normal : public LetterLayout {
public:
    /// At least 5 and at most 10 cells a side, and square or one row taller.
    static GridSize CalcPanelSize(const std::vector<Text>& words);

    bool IsFourColRow() const override;

private:
    void GuiedLayoutNormal() override;
    void GenerateNormal() override;
};

}  // namespace lexmoor

/*
 * Fits a crossword to the shared answer grid: the constructor passes the mode, and the overrides
 * supply the plan, the stars, the entrance and the hint order.
 */
#pragma once

#include "panels/answers/AnswerGrid.h"

namespace lexmoor {

/// Cross's answers: a crossword.
class LetterGridLayoutCross : public AnswerGrid {
public:
    LetterGridLayoutCross() : AnswerGrid(Mode::Cross) {}

    const Words& CrossDic() const { return words(); }

private:
    AnswerPlan Plan(const WordLevel& level) const override;
    void PlaceStars(AnswerPlan& plan, const WordLevel& level) const override;
    void ShowLetterGridWithAnimation() override;
    std::vector<Text> HintOrder() const override;
};

}  // namespace lexmoor

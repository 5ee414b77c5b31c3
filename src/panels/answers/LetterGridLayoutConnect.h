#pragma once

#include "panels/answers/AnswerGrid.h"

namespace lexmoor {

/// Connect's answers: a row of cells for each word. The picked-letter handler has to be enabled before it.
class LetterGridLayoutConnect : public AnswerGrid {
public:
    LetterGridLayoutConnect() : AnswerGrid(Mode::Connect) {}

    const Words& ConnectDic() const { return words(); }

private:
    void OnEnable() override;
    AnswerPlan Plan(const WordLevel& level) const override;
    void PlaceStars(AnswerPlan& plan, const WordLevel& level) const override;
    void ShowLetterGridWithAnimation() override { StartRoutine(showValueKeys()); }
    std::vector<Text> HintOrder() const override { return words().Keys(); }

    /// The cells appear in a wave from the top left.
    Routine showValueKeys();
    void PickupExistedWord(const Text& word) const;
};

}  // namespace lexmoor

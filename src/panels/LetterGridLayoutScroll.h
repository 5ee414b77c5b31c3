#pragma once

#include "panels/WordListPanel.h"

namespace lexmoor {

/// The word list of Scroll. Its hint wins back time on the board, and the last find stops the clock.
class LetterGridLayoutScroll : public WordListPanel {
public:
    LetterGridLayoutScroll() : WordListPanel(Mode::Scroll) {}

private:
    bool HintWaitsForBoard() const override { return false; }
    void ShowHint(Puzzle& chip) override;
    void OnNewWordMatch(const Text& word) override;
};

}  // namespace lexmoor

#pragma once

#include "panels/WordListPanel.h"

namespace lexmoor {

class HidePuzzle;

/// Hide mode's word list. Some words lie under coins, and each find uncovers its letters in them.
class LetterGridLayoutHide : public WordListPanel {
public:
    LetterGridLayoutHide() : WordListPanel(Mode::Hide) {}

    /// For the tutorial: lifts the coins above its shade and pulses their words.
    void SetGuideCoinHighLight(bool high);

private:
    void FillChip(Puzzle& chip, const Text& word) override;
    void OnProgressRestored() override { SetHideTextCharatcer(); }
    void ShowHint(Puzzle& chip) override;
    void OnNewWordMatch(const Text& word) override;

    void SetHideTextCharatcer();
    std::vector<Text> RandCharacterPuzzle(const WordLevel& level) const;
    void ResponseHideCharacter(const Text& word);
    void SaveHideCharacter() const;
    HidePuzzle* HideChipOf(const Text& word) const;
    std::vector<HidePuzzle*> HiddenChips() const;
};

}  // namespace lexmoor

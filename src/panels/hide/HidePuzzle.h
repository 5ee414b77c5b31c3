#pragma once

#include <map>

#include "panels/WordChip.h"
#include "panels/hide/HiddenWords.h"

namespace lexmoor {

class HidePuzzleCoin;

/// The chip of Hide mode, whose letters can lie under coins. Once it has been hidden, `isCleartext` stays false.
class HidePuzzle : public WordChip {
public:
    /// Has a `HidePuzzleCoin` on its root.
    NodeTemplate coinTemplate;
    /// The coins that still cover a letter, by its index.
    std::map<int, Handle<HidePuzzleCoin>> coinDic;

    /// An ordinary chip.
    void SetContent(const Text& word);
    /// Covers every letter, or those that are marked. Only an ordinary chip that is not found can be covered.
    void RevealHideTextCharatcer() { RevealHideTextCharatcer(std::vector(puzzle.size(), true)); }
    void RevealHideTextCharatcer(const std::vector<bool>& covered);
    /// Uncovers every `letter`, flying a copy of it from a world position onto each coin.
    void ResponseHideCharacter(char16_t letter, Vec2 start);
    HiddenWord Covering() const;

    /// Also uncovers the first letter.
    void Hint() override;

private:
    /// Also releases the coins that are left.
    void ShowFoundWord() override;
    void ShowUncoveredLetters();
    Vec2 PlaceOfLetter(int index) const;
    /// Takes the coin off a covered letter.
    HidePuzzleCoin& WinCoin(int index);
};

}  // namespace lexmoor

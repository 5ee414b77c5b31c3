#pragma once

#include "panels/LetterGridLayout.h"
#include "panels/bible/Passage.h"

namespace lexmoor {

class Image;

/// Bible's word panel: a passage whose words still to be found stand out in the series' colour. Each lies under an
/// invisible tile, which takes the hint's tag and the found word's flight. The passage as shown is saved on every
/// change.
class LetterGridLayoutBible : public LetterGridLayout {
public:
    LetterGridLayoutBible() : LetterGridLayout(Mode::Bible) {}

    Handle<Label> TitleText;
    Handle<Image> TitleBG;
    Handle<Label> ContentText;
    /// The tiles' parent, in the passage's frame: it holds `ContentText` at its origin.
    Handle<Node> PuzzleRoot;
    Handle<ObjectPoolSimple> SearchPool;
    /// While a level is being built, finds and hints that are restored leave the passage alone.
    bool isLoadSaveData = false;
    /// An open word's colour, as eight hex digits.
    Text ThemeHexStr;

    /// For a `WordBible`; any other level leaves the panel empty.
    void SetSubviewLayout(const WordLevel& level) override;
    void ReturnAllCell() override;

    /// A found word loses its colour.
    void UpdateContentForPuzzle(const Text& word);
    /// A hinted word turns white over its tag.
    void UpdateContentForHint(const Text& word);
    /// The tallest character of the passage.
    float GetContentHeight() const;
    /// The word's tile: from its left edge to its right, around the middle of its lower-case letters, with no height.
    /// Empty for a word that is not in the passage.
    Rect GetWordRect(const Text& word) const;

private:
    bool HintWaitsForBoard() const override { return false; }
    void ShowHint(Puzzle& chip) override;

    void ShowTitle(const WordLevel& level);
    void LayTile(const Text& word, float height);
    Passage::State StateOf(const Text& word) const;
    /// Writes the passage from the tiles' states, shows it and saves it.
    void ShowPassage();

    Passage passage_;
};

}  // namespace lexmoor

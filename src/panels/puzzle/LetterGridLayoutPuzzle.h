#pragma once

#include "panels/LetterGridLayout.h"

namespace lexmoor {

class Image;
class PuzzleDes;
class PuzzlePair;
class PuzzlePuzzle;
class ScrollView;

/// Puzzle mode's clue board. By the level's type it shows rows of clue chips, with a list of clues above them (type 7)
/// or clue rows with two blanks in place of them (type 10). It scrolls to what was just found, and on to the next
/// open clue.
class LetterGridLayoutPuzzle : public LetterGridLayout {
public:
    LetterGridLayoutPuzzle() : LetterGridLayout(Mode::Puzzle) {}

    Handle<Label> TitleText;
    Handle<Image> TitleBG;
    /// The title band.
    Handle<Node> TitleBGRt;
    /// Scrolls the chip rows, and type 7's clue list.
    Handle<ScrollView> sr;
    Handle<ScrollView> desSr;
    /// The window onto the chip rows, and its content, a column sized to its rows.
    Handle<Node> puzzleRootRt;
    Handle<Node> GroupRoot;
    /// The content of the clue list, a column under its own window.
    Handle<Node> DesRoot;
    /// A row that lays its chips side by side.
    NodeTemplate groupTemplate;
    Handle<ObjectPoolSimple> PuzzlePool;
    std::vector<Handle<Node>> groupList;
    NodeTemplate puzzleDesTemplate;
    NodeTemplate puzzlePairTemplate;
    OrderedMap<Text, Handle<PuzzleDes>> desDic;
    OrderedMap<Text, Handle<PuzzlePair>> pairDic;
    bool isScroll = false;
    /// The word found last.
    Text matchWord;

    /// Builds the board of the level in play, whatever the argument.
    void SetSubviewLayout(const WordLevel& level) override;
    void ReturnAllCell() override;
    /// Type 10's rows are its pairs.
    int ChipRowCount() const override;
    /// The player is dragging one of the board's lists, so the letters ignore the finger.
    bool IsDragging() const;
    /// Measures the rows once they are laid out, and scrolls to the first open clue.
    void GraphRebuildDealy();

private:
    const WordPuzzle& Level() const;
    int Type() const;
    PuzzlePuzzle& NewChip();

    // Building
    void SetTitleBand(int rows);
    void CreatePuzzleGroup();
    Node& AddGroup();
    void SetSubviewLayout_7();
    void SetSubviewLayout_10();
    void RevealLastMatchedWord_7();
    void RevealLastMatchedWord_10();
    void ScrollToFirstOpenClue();

    // Finds
    bool HintWaitsForBoard() const override { return false; }
    void ShowHint(Puzzle& chip) override;
    void OnNewWordMatch(const Text& word) override;
    void OnNewWordMatch_4(PuzzlePuzzle& chip, bool inBoxes);
    void OnNewWordMatch_7(PuzzlePuzzle& chip, const Text& word);
    void OnNewWordMatch_10(PuzzlePuzzle& chip, const Text& word);
    void OnFlyComplete_7(const Text& word);
    void OnFlyComplete_10(const Text& word);

    // Scrolling
    float RowDepth(const Node& row) const;
    float Depth(const Node& item, const Node& content) const;
    /// Scrolls the list to an offset, and then acts.
    void ScrollTo(ScrollView& list, float offset, float seconds, Ease ease, std::function<void()> then = {},
                  float delay = 0);
};

}  // namespace lexmoor

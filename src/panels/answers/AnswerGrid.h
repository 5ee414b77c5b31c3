#pragma once

#include <vector>

#include "panels/LetterGridLayout.h"

namespace lexmoor {

class GameLetterGridCell;
struct AnswerPlan;

/// The word panel of the wheel modes: the level's words as hidden letters, which finds and hints fill in. A word
/// counts as found as soon as the player has all its letters, however they came.
class AnswerGrid : public LetterGridLayout {
public:
    using Cells = std::vector<Handle<GameLetterGridCell>>;
    using Words = OrderedMap<Text, Cells>;

    /// The parent of the cells. The grid sizes it.
    Handle<Node> CrossRoot;
    Handle<ObjectPoolSimple> cellPool;

    /// In board order, each with its cells in the order of its letters. Words that cross share a cell.
    const Words& words() const { return words_; }

    void SetSubviewLayout(const WordLevel& level) override;
    /// The grid is empty at once. Its cells fade out on their way back to the pool.
    void ReturnAllCell() override;
    /// The hint: a first letter while any is hidden, then a second letter, and so on.
    void RandomRevealOneLetter() override;
    void RandomRevealOneWord() override;
    /// In English, opens the meanings of the finished words that run through the cell.
    void ShowWordExplanationAcrossThisGrid(const GameLetterGridCell& cell) const;

protected:
    using LetterGridLayout::LetterGridLayout;

    /// Each cell once.
    const Cells& cells() const { return cells_; }
    size_t LongestWordLength() const;

private:
    virtual AnswerPlan Plan(const WordLevel& level) const = 0;
    /// Only a new level has stars.
    virtual void PlaceStars(AnswerPlan& plan, const WordLevel& level) const = 0;
    virtual void ShowLetterGridWithAnimation() = 0;
    /// The order in which a hint looks through the words for a letter at one position.
    virtual std::vector<Text> HintOrder() const = 0;

    void Build(const AnswerPlan& plan);
    void ReturnLeavingCells();
    void revealLastMatchedWord();

    void OnNewWordMatch(const Text& word) override;
    /// Records the words that hints or crossings have completed, and answers them.
    std::vector<Text> CheckUnexpectedMatchWord();

    GameLetterGridCell* NextCellToHint() const;
    void CheckNewMatchAfterHint();
    /// The cells of every word in turn, as the hint save lists them.
    Cells CellsByWord() const;
    void SaveHintWordPiece() const;
    void FetchSavedHintWord() override;

    Words words_;
    Cells cells_;
    Cells leaving_;
};

}  // namespace lexmoor

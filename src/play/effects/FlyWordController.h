#pragma once

#include "data/Singletons.h"
#include "play/effects/FlyText.h"

namespace lexmoor {

class Puzzle;
class WordGestureReceiver;

/// Flies a found word's letters to the word panel. The flight of the word that completed the level ends in the bus's
/// `afterAddWordAnimation`.
class FlyWordController : public SingleInstance<FlyWordController> {
public:
    using Callback = WordFlight::Callback;

    /// A letter of a crossword answer, and the cell it fills.
    struct AnswerCell {
        Text letter;
        Vec2 worldPosition;
        Callback reveal;
    };

    /// Where the letters of the next flight to a chip start: one cell for each letter.
    static inline std::vector<Handle<WordGestureReceiver>> pickupLetter;

    explicit FlyWordController(NodeTemplate letterTemplate) : flyer_(*this, std::move(letterTemplate)) {}

    /// Each letter to its own glyph in the chip's text. The chip then bursts and shows as found.
    void AnimationWordToCell(Puzzle& puzzleWord, Callback completion = {});
    /// The same, to the world positions of a chip's letter boxes.
    void PuzzleMode_5(Puzzle& puzzleWord, const std::vector<Vec2>& boxes, Callback completion = {});
    /// To both blanks of a pair row, which begin at these characters of its text. There is no burst.
    void PuzzleMode_10(Puzzle& puzzleWord, const Label& mid, int startIndexLeft, int startIndexRight,
                       Callback completion = {});
    /// From the middle of the screen. Each cell is revealed as its own letter lands.
    void AnimationWordToCell(std::vector<AnswerCell> cells, Callback completion = {});
    /// One letter on an arc between world positions.
    void AnimationWordToCell(char16_t letter, Vec2 start, Vec2 end, Callback completion);

private:
    enum class Burst { No, Yes };

    void OnEnable() override { BecomeInstance(); }
    void FlyToChip(Puzzle& chip, const std::function<std::vector<Vec2>(int)>& targetsOf, Burst burst,
                   Callback completion);
    void Launch(WordFlight flight);

    LetterFlyer flyer_;

    static inline const ResetEachRun reset_{pickupLetter};
};

/// Flies a bonus word from the letters that are picked now.
class FlyBonusWordController : public SingleInstance<FlyBonusWordController> {
public:
    explicit FlyBonusWordController(NodeTemplate letterTemplate) : flyer_(*this, std::move(letterTemplate)) {}

    void OnFoundNewBonusWord(TextView word, const Node& target, WordFlight::Callback callback);

private:
    void OnEnable() override { BecomeInstance(); }

    LetterFlyer flyer_;
};

}  // namespace lexmoor

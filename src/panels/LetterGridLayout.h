#pragma once

#include <functional>

#include "data/Mode.h"
#include "data/OrderedMap.h"
#include "data/Singletons.h"
#include "data/WordLevel.h"
#include "panels/Puzzle.h"

namespace lexmoor {

class HintParticle;
class NormalPuzzle;
class ObjectPoolSimple;

/// A play screen's word panel, which shows what is still to be found. The one on show is the instance. It hears its
/// screen's hint button, its disappearance and its finds; a mode overrides the steps in which it differs.
class LetterGridLayout : public SingleInstance<LetterGridLayout> {
public:
    explicit LetterGridLayout(Mode mode) : mode_(mode) {}

    /// Has a `HintParticle` on its root.
    NodeTemplate hintParticle;
    /// The chips, in the order they were made.
    OrderedMap<Text, Handle<Puzzle>> PuzzleDic;
    /// A word that the test panel picked is on its way.
    bool isFlying = false;

    /// Builds the panel for a level whose board is laid out.
    virtual void SetSubviewLayout(const WordLevel& level) = 0;
    /// Empties the panel. An override calls `ReturnChips`.
    virtual void ReturnAllCell() = 0;
    /// For a panel whose height depends on it.
    virtual int ChipRowCount() const { return 0; }

    /// The hint: the first chip that is neither found, flying nor hinted.
    virtual void RandomRevealOneLetter();
    /// For the test panel: picks the cells of the first word that is not found, as a swipe would.
    virtual void RandomRevealOneWord();

    /// Null when the word has none.
    Puzzle* ChipOf(const Text& word) const;
    /// Masks the first chip of a Normal level, for the tutorial on masked words.
    void SetCleartextGuide();
    /// The first masked chip, or null.
    NormalPuzzle* GetGuidePuzzlePos() const;
    /// The world position of the panel's sibling "EncouragePos".
    Vec2 GetEncouragePos() const;

    enum class Corner { TopLeft, TopRight, BottomRight, BottomLeft };
    /// A corner of a character's cell, in the label's space; zero outside the text. Spaces and line breaks count as
    /// characters, and tags do not.
    static Vec2 GetPosAtText(const Label& text, int charIndex, Corner corner);

protected:
    void OnEnable() override;
    void OnStart() override;

    // Building

    void RevealLastMatchedWord();
    virtual void FetchSavedHintWord();
    void ReturnChips(ObjectPoolSimple& pool);

    // The steps of a hint

    /// Whether a hint is refused while the board moves.
    virtual bool HintWaitsForBoard() const { return true; }
    /// Tells the bus when the player cannot.
    static bool CanPayForHint();
    static void AnnounceHint();
    /// Gives the chosen chip its hint, and sends the dot to the board.
    virtual void ShowHint(Puzzle& chip);
    HintParticle& NewHintParticle();
    void SaveHintWordPiece() const;

    // The steps of a find

    /// Flies the word to its chip.
    virtual void OnNewWordMatch(const Text& word);
    /// The standard find, with a completion of one's own. A word without a chip does not fly.
    void FlyToChip(const Text& word, std::function<void()> completion);
    /// The next flight starts from the cells that are picked now.
    static void RememberPickedCells();
    /// Counts the find towards praise, and takes the hint's colour off its first cell.
    static void NoteFind(const Text& word);
    void ResetFlyState() { isFlying = false; }

private:
    Puzzle* NextChipToHint() const;
    void UpdateHintButton() const;

    Mode mode_;
};

}  // namespace lexmoor

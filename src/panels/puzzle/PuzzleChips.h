#pragma once

#include "engine/Node.h"
#include "panels/Puzzle.h"
#include "panels/puzzle/ClueBoardPlan.h"
#include "platform/Picture.h"

// The pieces of Puzzle mode's clue board.

namespace lexmoor {

class Image;
class Label;
class ParticleSystem;

/// One box of a chip that shows its word letter by letter.
class PuzzleWordChar : public Component {
public:
    Handle<Label> text;
    Handle<Image> img;

    void SetText(char16_t c);
    void SetHideText();
};

/// A clue chip. Its look depends on the level's type: a grey pill to guess, letter boxes with gaps, a prompt over a
/// pill, a word of a list, or a pill under a clue list.
class PuzzlePuzzle : public Puzzle {
public:
    static constexpr float kHeight = 90;
    static constexpr float kPromptHeight = 85;
    static constexpr float kBoxWidth = 80;
    static constexpr float kBoxHeight = 100;
    static constexpr float kFontSize = 47;

    Handle<ParticleSystem> Sprea;
    Handle<Image> BG;
    Handle<Node> charRoot;
    NodeTemplate charTemplate;
    /// The prompt of type 4.
    Handle<Label> wordDes;
    std::vector<Handle<PuzzleWordChar>> pwcList;
    int type = 0;

    /// Fills it for a new level; `des` is the prompt of type 4.
    void SetContent(const Text& word, int type, const Text& des = {});
    void SetViewToFillLetter() override;
    void CompleteEffect() override;
    /// Takes the word's line colour for the hint mark on the board; the chip itself does not change.
    void Hint() override;

    /// Where the letters of a found word land, for the boxes of types 3 and 5.
    std::vector<Vec2> BoxPositions() const;

private:
    void ResetLook();
    void ShowPill(Color color, float height);
    void MakeBoxes(const Text& word);
    void FitToText(float height);
};

/// A line of type 7's clue list.
class PuzzleDes : public Component {
public:
    Handle<Node> checkObj;
    Handle<Label> text;
    Handle<Label> dash;
    Handle<Node> psUp;
    Handle<Node> psDown;
    bool complete = false;

    void SetText(const Text& des);
    /// Sweeps the line as its word's letters start to fly.
    void ParticleSystemPlay();
    void SetComplete();
};

/// A clue of type 10: a left half, a blank, a semicolon, the blank again and a right half. Both blanks take the answer.
class PuzzlePair : public Component {
public:
    Handle<Label> mid;
    Handle<Image> leftImg;
    Handle<Label> leftText;
    Handle<Image> rightImg;
    Handle<Label> rightText;
    bool complete = false;
    Text leftDes, rightDes;
    Text word;

    void SetContent(const Text& word, const Text& des);
    void SetComplete(const Text& word);
    void SetCompleteAnim(const Text& word);
    int StartIndexLeft() const { return clues::PairClue{leftDes, rightDes, word}.StartIndexLeft(); }
    int StartIndexRight() const { return clues::PairClue{leftDes, rightDes, word}.StartIndexRight(); }
    Label& GetMid() const { return *mid; }

private:
    void ShowHalves(const Text& word);
};

/// A star beside a title, lit or not.
class PuzzleTitleStar : public Component {
public:
    Handle<Image> img;
    Handle<ParticleSystem> ps;
    /// Unlit, then lit.
    std::vector<PictureRef> sprites;

    void SetComplete();
    void SetUncomplete();
    void PlayParticle();
};

}  // namespace lexmoor

#pragma once

#include <array>
#include <vector>

#include "engine/Node.h"
#include "engine/ResetEachRun.h"
#include "engine/tween/Tween.h"
#include "platform/Text.h"

namespace lexmoor {

class Cutout;
class Label;
class WordGestureReceiver;

/// What the word tutorials share: the step they are at, and the shape of the hole that frames a word on the board.
/// Sizes and offsets are in the board's letter panel, and `key` is the side of a cell.
class GuideAnim : public Component {
public:
    /// The step, from 0 for the first word. Every tutorial that lays itself out sets it to 0.
    static inline int Index = 0;
    /// The words, in the order they are asked for: the first level's, or a Cross level's answers.
    static std::vector<Text> Words();
    /// Every word has had its step.
    static bool GuideOver() { return Index >= static_cast<int>(Words().size()); }

    /// A straight hole over `letters` cells in direction `dir`.
    static Vec2 CalcSizeNormal(int letters, int dir, float key);
    /// From the first cell to the hole's near end. `lower` moves a level hole down a little, as some boards want.
    static Vec2 LenOffsetNormal(int dir, float key, bool lower = false);
    /// A hole over two neighbouring cells of a path.
    static Vec2 CalcSizeTwist(int dir, float key);
    static Vec2 LenOffsetTwist(int dir, float key);

    /// The text of a step, with `word` in colour; empty when there is no text for it.
    static Text StepText(std::string_view key, TextView fallback, TextView word);

    // Set on the template.
    Handle<Node> GuideObj;           ///< What goes at the end.
    Handle<Label> content;           ///< The step's text.
    Handle<Node> Figer;              ///< The hand, in `LetterPanel`.
    Handle<Node> LetterPanel;        ///< Follows the board's letters.
    Handle<Cutout> shade;            ///< The dimmer, with its holes.
    std::vector<Handle<Node>> Hole;  ///< In `LetterPanel`; the first frames a straight word, all a path.

protected:
    /// The cells of a word on the board, in the order of its letters; empty when it is not there.
    static std::vector<WordGestureReceiver*> CellsOf(const Text& word);
    /// Asks for the word, focuses the board on it and frames it. False, asking nothing, when it is not on the board.
    bool FrameWord(const Text& word, bool lowerHole);
    /// The hand slides along the word, again and again; on a `path`, from letter to letter.
    void PlayHand(const std::vector<WordGestureReceiver*>& cells, bool path);
    /// Moves the text's card clear of the word and of the hand that slides along it.
    void KeepTipClearOf(const std::vector<WordGestureReceiver*>& cells) const;
    /// Keeps `LetterPanel` over the board's letters.
    void FollowBoard();
    /// Frees the board.
    static void ReleaseRequest();

private:
    void FrameStraight(const std::vector<WordGestureReceiver*>& cells, bool lowerHole);
    void FramePath(const std::vector<WordGestureReceiver*>& cells);

    bool holesCut_ = false;
    /// The hand's walk along a path.
    Tween sequence;

    static inline const ResetEachRun reset_{Index};
};

/// The first level of the letter-grid modes: each word in turn, framed, named and shown by the hand. Only that word
/// is accepted. A word that is not on the board is passed over, and the tutorial ends with the last word it has a text
/// for.
class GuideAnimNormal : public GuideAnim {
private:
    void OnStart() override;
    void OnDestroy() override { ReleaseRequest(); }

    /// The step at `Index`, or the next one that can be played; false when there is none.
    bool PlayStep();
    void OnWordAccepted();
};

/// The first Scroll level: before each word the grid hurries on until the word is in its window, then it stands, and
/// the level's clock with it, while the word is framed and shown by the hand. The clock runs again when the tutorial
/// goes. The words are asked in the order of `ScrollIndex`, as far as it and the texts go.
class GuideAnimScroll : public GuideAnim {
public:
    static constexpr std::array<int, 3> ScrollIndex{0, 2, 1};
    /// How long the grid hurries before each step, in seconds of game time.
    static constexpr std::array<float, 3> WaitTimes{1.0f, 0.35f, 0.75f};
    static constexpr float kHurry = 16.65f;
    /// The level word of the step at `Index`.
    static int GuideIndex();

private:
    void OnStart() override;
    void OnDestroy() override;

    /// Hurries the grid on towards the step at `Index`, or the next one that can be played; false when there is none.
    bool Play();
    /// Stops the grid and the clock once the word is in the window, else lets it hurry on a little.
    void Stand();
    void OnWordAccepted();
    /// Lets the clock run at its own pace again.
    void Release();
};

/// The swipe of the Hide tutorial: one word, chosen to uncover much of the hidden one. Its tutorial drives it.
class GuideAnimHide : public GuideAnim {
public:
    static inline Text GuideWord;
    static inline Text HideWord;
    /// From the sixth level of the mode; both stay empty when it is missing or has fewer than two words.
    static void SetHideWord();

    /// Frames the guide word; false when it is not on the board.
    bool PlayHide();
    /// Whether it framed the word as it was activated.
    bool framed = false;

private:
    void OnEnable() override;
    static inline const ResetEachRun reset_{GuideWord, HideWord};
};

}  // namespace lexmoor

#pragma once

#include <vector>

#include "board/Point.h"
#include "engine/Node.h"

namespace lexmoor {

class Collider;
class Label;

/// One touchable letter of a board. It ignores touches while a popup, a tutorial or the end of the level is on show.
class WordGestureReceiver : public Component {
public:
    /// The colour of a letter at rest.
    static constexpr Color kInk = Color::Hex(0x232a45);

    /// A card has no letter, and leaves this empty.
    Handle<Label> letterText;
    Handle<Collider> collider;

    /// As the level gives it; the label shows it in upper case.
    char16_t character = 0;
    Point point;
    bool isRandLetter = false;  ///< A filler.
    bool isBarrier = false;
    bool unused = false;      ///< Greyed by the fan.
    bool isComplete = false;  ///< A card whose pair is found.
    /// In the pick, on the boards whose cells pick themselves.
    bool didAddToList = false;
    /// The colours of the hinted words that begin here. The last one colours a swipe from this cell.
    std::vector<int> HintColorIndex;

    /// Sets the cell up for a new grid. `isBarrier` comes first.
    virtual void Init(char16_t key, bool isFiller);
    /// The picked look, and the look at rest.
    virtual void Select();
    virtual void Cancel();

    /// Joins the pick, and sounds the note of its new length.
    virtual void SelectWord();
    /// Steps the pick back by a letter.
    virtual void TryUnSelectWord();

    /// Greys a filler. False for any other cell.
    bool SetUnusedState();
    /// Forgets the last hint colour.
    void ResetHintColor();
    /// Half a turn against the board's.
    Tween RearrangeLetter(float seconds);
    /// The answer to a touch.
    void Shake();
    /// In Scroll: this cell's row is inside the window, that many seconds into the run.
    bool isVisible(float scrollSeconds) const;

    bool disableGesture() const { return disableGesture_; }
    void SetState(bool disabled) { disableGesture_ = disabled; }
    void EnableButton() { SetState(false); }
    void disableButtonOnGameComplete() { SetState(true); }
    void DisableButtonFor(float seconds);

protected:
    /// A press that counts: the cell takes touches, is no barrier, and no interface lies over it.
    virtual void OnPress() {}
    /// A finger that was pressed on the board has come onto this cell, which takes touches.
    virtual void OnEnter() {}

    /// The colour of a swipe that starts here: the hint's, or else a new one.
    void ChooseLineColor() const;
    static void PlayPickNote();

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { Cancel(); }

private:
    void HearPress();
    void HearEnter();

    bool disableGesture_ = false;
    Tween shake_;
};

}  // namespace lexmoor

#pragma once

#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"

namespace lexmoor {

class Image;
class Ligature;

/// A letter of the Twist board. It joins the pick when it is next to the last picked letter; coming back onto the
/// letter before that steps the pick back. A picked letter sits on a disc, and a bar joins it to the next one.
class WordGestureReceiverTwist : public WordGestureReceiver {
public:
    /// The disc behind a picked letter. It has scale 0 at rest.
    Handle<Image> BG;

    void Init(char16_t key, bool isFiller) override;
    void Select() override;
    void Cancel() override;

    /// Nothing is picked yet, or this cell is the last picked one or one of its eight neighbours.
    bool IsAround() const;
    /// Borrows a bar if it has none, and lays it on this cell in the colour of the pick.
    void InitLigature();
    /// Turns the bar, if it has one, to reach `letter`.
    void OrientLigature(const WordGestureReceiver& letter);
    /// Turns it towards a point of the world, reaching no further than a cell.
    void OrientLigatureTo(Vec2 world);
    void CloseLigature();
    bool HasLigature() const { return bool(LineRt); }

private:
    void OnPress() override;
    void OnEnter() override;
    /// Picks this cell, or steps back from the last one onto it.
    void Toggle();

    Handle<Ligature> LineRt;
};

/// The pick of the Twist board. It steps back a letter at a time, and the last letter's bar follows the finger.
class PickupedLetterHandlerTwist : public PickupedLetterHandler {
public:
    PickupedLetterHandlerTwist();

    void AddWord(WordGestureReceiver& receiver) override;

private:
    void onRemoveAnchorPoint() override;
    void OnUpdate() override;
    WordGestureReceiverTwist* LastTwistLetter() const;

    /// The owner of the bar that follows the finger.
    Handle<WordGestureReceiverTwist> lastLetter;
};

}  // namespace lexmoor

#pragma once

#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"

namespace lexmoor {

class Image;

/// A letter of the wheel. Touching it picks it; touching one that is already picked steps the pick back.
class WordGestureReceiverCross : public WordGestureReceiver {
public:
    /// The disc behind the letter while it is picked.
    Handle<Image> wordBackground;
    /// At rest the letter is dark on a light wheel, and white on a dark one.
    bool textColorIsBlack = false;

    /// A wheel's letters keep the size of their template.
    void Init(char16_t key, bool isFiller = false) override;
    void Select() override;
    void Cancel() override;
    /// Also gives the selection line a corner here.
    void SelectWord() override;
    /// The first letter stays.
    void TryUnSelectWord() override;

private:
    void OnPress() override { Toggle(); }
    void OnEnter() override { Toggle(); }
    void Toggle();
};

/// The pick of a wheel, which steps back a letter at a time.
class PickupedLetterHandlerWheel : public PickupedLetterHandler {
public:
    using PickupedLetterHandler::PickupedLetterHandler;

private:
    void onRemoveAnchorPoint() override { RemoveLastLetter(); }
};

using PickupedLetterHandlerConnect = PickupedLetterHandlerWheel;
using PickupedLetterHandlerCross = PickupedLetterHandlerWheel;

}  // namespace lexmoor

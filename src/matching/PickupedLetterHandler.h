#pragma once

#include <vector>

#include "data/Singletons.h"

namespace lexmoor {

class WordGestureReceiver;
enum class Mode;

/// Keeps the letters under the finger and, when it lifts, judges their word. The pick is still whole while the events
/// of the result run. The handler of the play screen that was enabled last is the instance.
class PickupedLetterHandler : public SingleInstance<PickupedLetterHandler> {
public:
    explicit PickupedLetterHandler(Mode mode) : mode_(mode) {}

    /// While a tutorial asks for a word, no other is accepted.
    Text RequestMatchWord;
    std::vector<Handle<WordGestureReceiver>> pickupedWords;

    /// The letters picked so far.
    Event<const Text&> onPickupWordChange;
    /// No target is as long as the pick.
    Event<> onWordLengthWrong;
    Event<> onPickupCorrectWord;
    Event<> onPickupWrongWord;
    static inline Event<const Text&> onPickupNewLevelWord;
    Event<const Text&> onPickupExistedLevelWord;
    Event<const Text&> onPickupNewDictionaryWord;
    Event<const Text&> onPickupExistedDictionaryWord;

    virtual void AddWord(WordGestureReceiver& receiver);
    /// Empties the pick and says so.
    void removeWord();
    /// Empties the pick quietly.
    void cleanWords();

    /// Null when the pick is too short.
    WordGestureReceiver* GetLastPickLetter() const { return FromEnd(1); }
    WordGestureReceiver* GetLastButOnePickLetter() const { return FromEnd(2); }

    /// How many words have been found in a row. It outlasts the run.
    static int tempPlayingBrilliancePoint();

protected:
    /// A step back. On a straight line that drops the whole pick.
    virtual void onRemoveAnchorPoint() { removeWord(); }
    /// The step back of the boards that pick letter by letter. The first letter stays.
    void RemoveLastLetter();

    void OnEnable() override;
    void OnDisable() override { cleanWords(); }

private:
    Text PickedWord() const;
    WordGestureReceiver* FromEnd(size_t place) const;
    void onSwipeInterrupt();
    void onGuideViewPresent(std::string_view type);

    void CheckOnFingerLeftScreen();
    Text ReadPick() const;
    void Judge(const Text& word);
    void JudgeRequested(const Text& word);
    void AcceptLevelWord(const Text& word);
    void AcceptBonusWord(const Text& word);
    void RejectWord();
    void RejectShortPick();

    Mode mode_;
    bool isJudging_ = false;
};

using PickupedLetterHandlerSearch = PickupedLetterHandler;
using PickupedLetterHandlerBible = PickupedLetterHandler;
using PickupedLetterHandlerHide = PickupedLetterHandler;
using PickupedLetterHandlerPuzzle = PickupedLetterHandler;
using PickupedLetterHandlerScroll = PickupedLetterHandler;
using PickupedLetterHandlerLink = PickupedLetterHandler;

}  // namespace lexmoor

/*
 * Collects the cells of a swipe and judges their word when the finger lifts. Cells report through
 * the bus; AddWord and the step back change `pickupedWords`, and CheckOnFingerLeftScreen sends the
 * pick to Judge, or to JudgeRequested while a tutorial word is set. Level targets are tried before
 * bonus words, and the outcome goes out as events while the cells are still held. The combo count
 * lives in the preferences and GameData, outside the handler.
 */
#include "matching/PickupedLetterHandler.h"

#include "board/layout/LetterLayout.h"
#include "data/GameData.h"
#include "data/Strategy.h"
#include "data/WordDictionary.h"
#include "matching/MatchedWordHandler.h"
#include "matching/WordGestureReceiver.h"
#include "play/BonusWordBtn.h"
#include "play/GameEventController.h"
#include "play/PlayEvents.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/hud/UIViewController.h"
#include "shell/sound/SoundManager.h"

namespace lexmoor {
namespace {

constexpr const char* tempPlayingBrilliancePointKey = "temp_Playing_BrilliancePointKey";
constexpr size_t kShortestWord = 2;

void SetCombo(int count) {
    prefs().SetInt(tempPlayingBrilliancePointKey, count);
    GameData::SetPlayingGameCombos(count);
}

// Run by the reveal events bound in OnEnable; the judging itself only resets the count. A stored 2
// becomes 3 on a reveal.
void Combo() { SetCombo(PickupedLetterHandler::tempPlayingBrilliancePoint() + 1); }
void ResetCombo() { SetCombo(0); }

bool MaySwipeBackwards() {
    return prefs().GetInt(segment::kBrazilReverseSwipeUser) == 1 && (GameData::IsNormal() || GameData::IsDaily());
}

/// A replay earns no bonus words, or it could be farmed for coins.
bool IsBonusWord(const Text& word) {
    return WordDictionary::Instance()->Match(word) && IsUnlockLevelInPlay() &&
           !prefs().HasKey(GameData::IsAllLevelComplete());
}

// The flag must go as well as the look: wheel and Twist cells take a set `didAddToList` for a
// letter already picked, and would not join the next swipe.
void Release(WordGestureReceiver* cell) {
    if (!cell) return;
    cell->didAddToList = false;
    cell->Cancel();
}

}  // namespace

int PickupedLetterHandler::tempPlayingBrilliancePoint() { return prefs().GetInt(tempPlayingBrilliancePointKey); }

void PickupedLetterHandler::OnEnable() {
    BecomeInstance();
    bus().onAddWord.AddWhileEnabled(this, &PickupedLetterHandler::AddWord);
    bus().onRemoveAnchorPoint.AddWhileEnabled(this, &PickupedLetterHandler::onRemoveAnchorPoint);
    bus().onFingerLeftScreen.AddWhileEnabled(this, &PickupedLetterHandler::CheckOnFingerLeftScreen);
    bus().onWordReveal.AddWhileEnabled(this, Combo);
    bus().onBonusWordReveal.AddWhileEnabled(this, Combo);
    GameEventController::onLevelCompleted.AddWhileEnabled(this, ResetCombo);
    onPickupExistedDictionaryWord.AddWhileEnabled(this, [] {
        if (BonusWordBtn* button = BonusWordBtn::Instance()) button->BonusWordAlreadyExist();
    });
    PlayEvents::Of(mode_).onViewWillDisAppear.AddWhileEnabled(this, &PickupedLetterHandler::onSwipeInterrupt);
    UIViewController::Instance()->onPopupViewOnScreen.AddWhileEnabled(this, &PickupedLetterHandler::onSwipeInterrupt);
    GuideViewController::Instance()->onGuideViewPresent.AddWhileEnabled(this,
                                                                        &PickupedLetterHandler::onGuideViewPresent);
}

void PickupedLetterHandler::onSwipeInterrupt() {
    // A find can itself open a tutorial, and its other listeners still need the cells.
    if (isJudging_ || pickupedWords.empty()) return;
    cleanWords();
    bus().onCleanAllSelectWord();
}

void PickupedLetterHandler::onGuideViewPresent(std::string_view type) {
    if (type != guide::kFirstEnterGame1 && type != guide::kFirstEnterGame2) onSwipeInterrupt();
}

// The cell joins the list before the event, so the text sent already holds its letter. Avoiding
// duplicates is left to the caller, which is what `didAddToList` is for.
void PickupedLetterHandler::AddWord(WordGestureReceiver& receiver) {
    pickupedWords.push_back(&receiver);
    receiver.Select();
    onPickupWordChange(PickedWord());
}

void PickupedLetterHandler::RemoveLastLetter() {
    // Needs two letters: C-A-T becomes C-A, while a lone C is kept and no event goes out.
    if (!GetLastButOnePickLetter()) return;
    Release(pickupedWords.back());
    pickupedWords.pop_back();
    onPickupWordChange(PickedWord());
}

void PickupedLetterHandler::removeWord() {
    cleanWords();
    onPickupWordChange({});
}

void PickupedLetterHandler::cleanWords() {
    for (const auto& cell : pickupedWords) Release(cell);
    pickupedWords.clear();
}

// Counts from 1 at the end: with three cells, place 1 gives index 2, place 2 gives index 1 and
// place 4 gives null. Place 0 is not a valid argument.
WordGestureReceiver* PickupedLetterHandler::FromEnd(size_t place) const {
    return pickupedWords.size() < place ? nullptr : pickupedWords[pickupedWords.size() - place].Get();
}

Text PickupedLetterHandler::PickedWord() const {
    Text word;
    for (const auto& cell : pickupedWords) word += cell->character;
    return word;
}

void PickupedLetterHandler::CheckOnFingerLeftScreen() {
    const size_t length = pickupedWords.size();
    // Raised in addition to the verdict: the pick is still judged, since a bonus word need not
    // have a target's length.
    if (length > 0 && MatchedWordHandler::isWordLengthWrong(length)) onWordLengthWrong();

    // While this is set, a listener may open a tutorial or a popup without onSwipeInterrupt
    // emptying the pick; the cleanWords below does that afterwards.
    isJudging_ = true;
    if (length < kShortestWord) {
        RejectShortPick();
    } else if (RequestMatchWord.empty()) {
        Judge(ReadPick());
    } else {
        JudgeRequested(ReadPick());
    }
    isJudging_ = false;
    cleanWords();
}

Text PickupedLetterHandler::ReadPick() const {
    const Text word = PickedWord();
    if (!MaySwipeBackwards()) return GameData::IsBible() ? word : ToUpper(word);

    const Text reversed(word.rbegin(), word.rend());
    // A swipe over T-A-C turns into CAT when CAT is a target, or is the very word asked for;
    // otherwise the letters stay in the order swiped.
    const bool isWanted = RequestMatchWord.empty() ? MatchedWordHandler::Match(reversed) : reversed == RequestMatchWord;
    return isWanted ? reversed : word;
}

void PickupedLetterHandler::Judge(const Text& word) {
    // A word that is both a target and in the dictionary counts as a level word. The target, not
    // the swiped text, is what gets recorded.
    if (const Text target = MatchedWordHandler::TargetOf(word); !target.empty()) {
        onPickupCorrectWord();
        // Asked before AcceptLevelWord records the target; afterwards a first find would sound
        // like a repeat.
        sound().PlayAudioEffect(MatchedWordHandler::isNewMatchWord(target) ? "word_right" : "word_already");
        AcceptLevelWord(target);
    } else if (IsBonusWord(word)) {
        onPickupCorrectWord();
        AcceptBonusWord(word);
    } else {
        RejectWord();
    }
}

void PickupedLetterHandler::JudgeRequested(const Text& word) {
    if (word != RequestMatchWord) return RejectWord();
    sound().PlayAudioEffect("word_right");
    onPickupCorrectWord();
    AcceptLevelWord(word);
}

void PickupedLetterHandler::AcceptLevelWord(const Text& word) {
    if (MatchedWordHandler::isNewMatchWord(word)) {
        MatchedWordHandler::AddWord(word);
        onPickupNewLevelWord(word);
    } else {
        onPickupExistedLevelWord(word);
        ResetCombo();
    }
}

void PickupedLetterHandler::AcceptBonusWord(const Text& word) {
    WordDictionary& dictionary = *WordDictionary::Instance();
    if (dictionary.isNewMatchWord(word)) {
        sound().PlayAudioEffect("word_bonus");
        dictionary.AddWord(word);
        onPickupNewDictionaryWord(word);
    } else {
        sound().PlayAudioEffect("word_already");
        onPickupExistedDictionaryWord(word);
        ResetCombo();
    }
}

void PickupedLetterHandler::RejectWord() {
    ResetCombo();
    sound().PlayAudioEffect("word_wrong");
    onPickupWrongWord();
}

/// A tap is only a mistake while a tutorial asks for a word.
void PickupedLetterHandler::RejectShortPick() {
    // Lifting with no letters and no request does nothing. One letter without a request is dropped
    // without a sound but still ends the combo; with a request it also counts as wrong.
    const bool isAsked = !RequestMatchWord.empty();
    const bool hasLetter = !pickupedWords.empty();
    if (isAsked && hasLetter) sound().PlayAudioEffect("word_wrong");
    if (isAsked) onPickupWrongWord();
    if (hasLetter) removeWord();
    if (isAsked || hasLetter) ResetCombo();
}

}  // namespace lexmoor

/*
 * Handles the hints and finds of a word panel through the chips in PuzzleDic, which a derived
 * panel fills when it builds itself. A hint checks that it can be paid for, announces itself,
 * marks the first suitable chip, pays and saves. A find flies the picked letters to the word's
 * chip, or reports at once that the animation is over when there is no chip. The board's cells are
 * looked up in LetterTray::WordLetterDic, so a word is checked against it before its cells are
 * used.
 */
#include "panels/LetterGridLayout.h"

#include "board/layout/LetterLayout.h"
#include "board/trays/LetterTray.h"
#include "data/GameData.h"
#include "data/ObjectPoolSimple.h"
#include "data/PlayerCoinManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "matching/GUILinePath.h"
#include "matching/MatchedWordHandler.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/LineColor.h"
#include "matching/lines/LinesController.h"
#include "panels/NormalPuzzle.h"
#include "play/GameController.h"
#include "play/GameEventController.h"
#include "play/PlayEvents.h"
#include "play/effects/EncourageCtrl.h"
#include "play/effects/FlyWordController.h"
#include "play/effects/HintParticle.h"
#include "shell/hud/UIViewController.h"
#include "shell/sound/SoundManager.h"

namespace lexmoor {
namespace {

bool IsOnBoard(const Text& word) { return LetterTray::WordLetterDic.contains(word); }

bool IsOpen(const Puzzle& chip) { return !chip.isReveal && !chip.haveHint; }

// Leaves the pickup state that a swipe over the word would leave. The word must be a key of
// WordLetterDic with at least one cell, which callers check with IsOnBoard. Dir keeps its former
// value when the word has no entry in BackWays.
void PickAsIfSwiped(const Text& word) {
    const auto& cells = LetterTray::WordLetterDic.at(word);
    PickupedLetterHandler::Instance()->pickupedWords = cells;
    GUILinePath::StartLetter = cells.front();
    GUILinePath::StartPoint = cells.front()->point;
    if (const PutWay* way = LetterLayout::BackWays.Find(word)) GUILinePath::Dir = way->dir;
    LineColor::RegainColor();
}

}  // namespace

void LetterGridLayout::OnEnable() {
    BecomeInstance();
    PickupedLetterHandler::onPickupNewLevelWord.AddWhileEnabled(this, &LetterGridLayout::OnNewWordMatch);
}

void LetterGridLayout::OnStart() {
    PlayEvents& screen = PlayEvents::Of(mode_);
    // A pointer to a virtual method still dispatches on the object, so a mode's override of the
    // hint or of ReturnAllCell is what runs.
    screen.handleHintEvent.Add(this, &LetterGridLayout::RandomRevealOneLetter);
    screen.onViewWillDisAppear.Add(this, &LetterGridLayout::ReturnAllCell);
}

Puzzle* LetterGridLayout::ChipOf(const Text& word) const {
    const Handle<Puzzle>* chip = PuzzleDic.Find(word);
    return chip ? chip->Get() : nullptr;
}

void LetterGridLayout::ReturnChips(ObjectPoolSimple& pool) {
    for (const auto& [word, chip] : PuzzleDic) {
        // The tenure ends before the chip goes back, so a flight that lands later can tell that
        // the chip may already carry another word.
        chip->EndTenure();
        pool.Return(chip);
    }
    PuzzleDic.clear();
    isFlying = false;
}

void LetterGridLayout::RevealLastMatchedWord() {
    for (const Text& word : MatchedWordHandler::matchedLevelWord) {
        if (Puzzle* chip = ChipOf(word)) chip->SetViewToFillLetter();
    }
}

// Hints

void LetterGridLayout::RandomRevealOneLetter() {
    if (HintWaitsForBoard() && GameController::io > 0) return;
    if (!CanPayForHint()) return;

    AnnounceHint();
    // The hint is charged and saved only once a chip was found to take it. Saving comes after
    // ShowHint because it reads the chips' haveHint flags.
    if (Puzzle* chip = NextChipToHint()) {
        ShowHint(*chip);
        PlayerCoinManager::PlayerUseAHint();
        SaveHintWordPiece();
    }
    UpdateHintButton();
}

bool LetterGridLayout::CanPayForHint() {
    if (GameData::FreeHint() > 0) return true;
    // With no free hint, a price of 100 and a multiplier of 2, a balance of 200 is enough and 199
    // is not.
    if (GameData::CoinBalance() >= GameData::priceForHint() * GameData::HintCostMultiply()) return true;
    bus().OnFailToHint();
    return false;
}

void LetterGridLayout::AnnounceHint() {
    bus().onPlayerUseHint();
    sound().PlayAudioEffect("hint");
}

Puzzle* LetterGridLayout::NextChipToHint() const {
    for (const auto& [word, chip] : PuzzleDic) {
        // IsOpen does not look at flight, so a word whose letters are already on their way to the
        // chip is ruled out separately.
        if (IsOpen(*chip) && !chip->isFlying && IsOnBoard(word)) return chip;
    }
    return nullptr;
}

void LetterGridLayout::ShowHint(Puzzle& chip) {
    chip.Hint();
    NewHintParticle().Hint(chip.node().WorldPosition(), chip.puzzle);
}

HintParticle& LetterGridLayout::NewHintParticle() {
    return *Handle(node().Instantiate(hintParticle, "HintParticle").Get<HintParticle>());
}

void LetterGridLayout::SaveHintWordPiece() const {
    // The list is rebuilt from the chips on each save, so a hinted word that has been found since
    // drops out of it.
    std::vector<Text> hinted;
    for (const auto& [word, chip] : PuzzleDic) {
        if (chip->haveHint && !chip->isReveal) hinted.push_back(word);
    }
    if (!hinted.empty()) prefs().SetString(GameData::HintWordSaveKey(), ToUtf8(Join(hinted, u",")));
}

void LetterGridLayout::FetchSavedHintWord() {
    if (!IsUnlockLevelInPlay() || !prefs().HasKey(GameData::HintWordSaveKey())) return;

    for (const Text& word : Split(ToText(prefs().GetString(GameData::HintWordSaveKey(), "")), u',')) {
        Puzzle* chip = ChipOf(word);
        // Found words must be restored before this runs: their chips are then no longer open, and
        // an old hint for them is skipped. Restoring costs nothing and marks the board directly,
        // without a particle.
        if (!chip || !IsOpen(*chip) || !IsOnBoard(word)) continue;
        chip->Hint();
        LinesController::Instance()->Hint(word);
    }
    UpdateHintButton();
}

void LetterGridLayout::UpdateHintButton() const {
    // An empty panel has no open chip, so the button is disabled for it too.
    const bool anyIsOpen = std::ranges::any_of(PuzzleDic, [](const auto& entry) { return IsOpen(*entry.second); });
    UIViewController::Instance()->HintBtn->SetInteractable(anyIsOpen);
}

// Finds

void LetterGridLayout::OnNewWordMatch(const Text& word) {
    // The flag set by RandomRevealOneWord is cleared on completion, which lets the test panel pick
    // again.
    FlyToChip(word, [this] { ResetFlyState(); });
}

// The cells are remembered before the flight starts, since it takes off from them. Without a chip
// the completion is dropped uncalled, so it must not hold work that each find needs.
void LetterGridLayout::FlyToChip(const Text& word, std::function<void()> completion) {
    if (Puzzle* chip = ChipOf(word)) {
        RememberPickedCells();
        FlyWordController::Instance()->AnimationWordToCell(*chip, std::move(completion));
    } else {
        // No flight will land, so nothing else would check whether this was the last word.
        bus().afterAddWordAnimation();
    }
    NoteFind(word);
}

void LetterGridLayout::RememberPickedCells() {
    FlyWordController::pickupLetter = PickupedLetterHandler::Instance()->pickupedWords;
}

void LetterGridLayout::NoteFind(const Text& word) {
    EncourageCtrl::Instance()->CrossWordCount();
    if (IsOnBoard(word)) LetterTray::WordLetterDic.at(word).front()->ResetHintColor();
}

void LetterGridLayout::RandomRevealOneWord() {
    if (isFlying || MatchedWordHandler::levelCompleted()) return;
    for (const auto& [word, chip] : PuzzleDic) {
        // IsOpen is not used here because a word that was only hinted may still be picked.
        if (chip->isReveal || chip->isFlying || !IsOnBoard(word)) continue;
        PickAsIfSwiped(word);
        bus().FingerLeftScreen();
        // Copied from the chip after the event, so the flag stays false when no flight began and
        // the next pick is not blocked.
        isFlying = chip->isFlying;
        return;
    }
}

// Places

void LetterGridLayout::SetCleartextGuide() {
    if (!GameData::IsNormal() || PuzzleDic.empty()) return;
    if (auto* first = dynamic_cast<NormalPuzzle*>(PuzzleDic.begin()->second.Get())) first->SetNotCleartext();
}

NormalPuzzle* LetterGridLayout::GetGuidePuzzlePos() const {
    for (const auto& [word, chip] : PuzzleDic) {
        auto* normal = dynamic_cast<NormalPuzzle*>(chip.Get());
        // A chip of another type fails the cast and is passed over.
        if (normal && !normal->isCleartext) return normal;
    }
    return nullptr;
}

Vec2 LetterGridLayout::GetEncouragePos() const {
    const Node* marker = node().Parent()->Find("EncouragePos");
    // Without a marker the panel's own position serves.
    return (marker ? *marker : node()).WorldPosition();
}

Vec2 LetterGridLayout::GetPosAtText(const Label& text, int charIndex, Corner corner) {
    // The order must match the Corner enum, whose value is the index: BottomRight is 2 and picks
    // the third anchor.
    constexpr std::array kCorners{anchor::kTopLeft, anchor::kTopRight, anchor::kBottomRight, anchor::kBottomLeft};
    return text.CharacterRect(charIndex).At(kCorners.at(static_cast<size_t>(corner)));
}

}  // namespace lexmoor

/*
 * Decides which chips of the word list lie under coins and uncovers their letters as words are
 * found. Once progress is restored, the covering is read from the save or, without one, drawn and
 * saved at once. A find first flies to its own chip; then each of its letters goes to the covered
 * chips, and what is left is saved. Hints take the same last step, since they can uncover a letter
 * too.
 */
#include "panels/hide/LetterGridLayoutHide.h"

#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "engine/ui/Canvas.h"
#include "matching/MatchedWordHandler.h"
#include "panels/hide/HidePuzzle.h"
#include "panels/hide/HidePuzzleCoin.h"
#include "play/tutorials/GuideViewController.h"

namespace lexmoor {
namespace {

constexpr int kCoinOrder = 5;
constexpr float kGuidePulseScale = 1.2f;
constexpr float kGuidePulseSeconds = 1;

}  // namespace

void LetterGridLayoutHide::FillChip(Puzzle& chip, const Text& word) {
    // The list's chips must be of the hiding kind: the cast to a reference throws for another.
    dynamic_cast<HidePuzzle&>(chip).SetContent(word);
}

HidePuzzle* LetterGridLayoutHide::HideChipOf(const Text& word) const { return dynamic_cast<HidePuzzle*>(ChipOf(word)); }

std::vector<HidePuzzle*> LetterGridLayoutHide::HiddenChips() const {
    std::vector<HidePuzzle*> hidden;
    for (const Text& word : PuzzleDic.Keys()) {
        if (HidePuzzle* chip = HideChipOf(word); !chip->isCleartext) hidden.push_back(chip);
    }
    return hidden;
}

void LetterGridLayoutHide::SetHideTextCharatcer() {
    const WordLevel& level = *GameInfoHolder::Instance()->currentLevel();
    if (!GameData::IsHide() || level.order < kFirstHidingLevel) return;

    const std::string key = GameData::HideTextCharacterSaveKey();
    // The key itself is what counts, not its value. A level whose save is empty covers nothing and
    // does not draw again.
    if (prefs().HasKey(key)) {
        for (const auto& [word, covered] : ReadHiddenWords(ToText(prefs().GetString(key, "")))) {
            if (HidePuzzle* chip = HideChipOf(word)) chip->RevealHideTextCharatcer(covered);
        }
        return;
    }
    for (const Text& word : RandCharacterPuzzle(level)) {
        if (HidePuzzle* chip = HideChipOf(word)) chip->RevealHideTextCharatcer();
    }
    // Saved straight after the draw, so reopening the level covers the same words.
    SaveHideCharacter();
}

std::vector<Text> LetterGridLayoutHide::RandCharacterPuzzle(const WordLevel& level) const {
    if (level.order == kFirstHidingLevel) return {HideGuidePair::Among(level.puzzleItems).HideWord};
    return ChooseHiddenWords(level.order, PuzzleDic.Keys(), rng());
}

void LetterGridLayoutHide::ShowHint(Puzzle& chip) {
    WordListPanel::ShowHint(chip);
    // Has to follow the hint, so that a first letter it uncovers is saved as uncovered.
    SaveHideCharacter();
}

void LetterGridLayoutHide::OnNewWordMatch(const Text& word) {
    // The letters set off once the word has reached its chip, where their flight starts. The word
    // is captured by value because this runs later.
    FlyToChip(word, [this, word] {
        ResponseHideCharacter(word);
        ResetFlyState();
    });
}

void LetterGridLayoutHide::ResponseHideCharacter(const Text& word) {
    // Coins queue by this count. Without the reset, this find's coins would also wait for those of
    // earlier finds.
    HidePuzzleCoin::index = 0;
    const Vec2 start = ChipOf(word)->node().WorldPosition();
    const std::vector<HidePuzzle*> hidden = HiddenChips();
    for (const char16_t letter : word) {
        // A letter that the word has twice does nothing the second time, as its coins are already
        // won.
        for (HidePuzzle* chip : hidden) chip->ResponseHideCharacter(letter, start);
    }
    // The copies are still in the air, but their coins are won, so the save already leaves them
    // out.
    SaveHideCharacter();
}

void LetterGridLayoutHide::SaveHideCharacter() const {
    // A long word can land after a short last one has won the level. Its save would be read by the next level.
    const std::string key = GameData::HideTextCharacterSaveKey();
    if (MatchedWordHandler::levelCompleted() && !prefs().HasKey(key)) return;

    std::vector<HiddenWord> words;
    // A chip stays in this list after its last coin has gone, and is written with zeros. Restoring
    // it then spreads its letters as before, with no coin on them.
    for (const HidePuzzle* chip : HiddenChips()) words.push_back(chip->Covering());
    prefs().SetString(key, ToUtf8(WriteHiddenWords(words)));
}

void LetterGridLayoutHide::SetGuideCoinHighLight(bool high) {
    for (HidePuzzle* chip : HiddenChips()) {
        for (const auto& [index, coin] : chip->coinDic) {
            coin->canvas->SetSortingOrder(high ? guide::kLiftedOrder : kCoinOrder);
        }
        Node& pulsing = chip->node();
        KillTweens(pulsing);
        // The old pulse may have stopped at any size. Back at 1, the new one swings between 1 and
        // 1.2, and with `high` off the chip simply rests.
        pulsing.SetScale(1);
        if (!high) continue;
        Animate()
            .ScaleTo(pulsing, kGuidePulseScale, kGuidePulseSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(kForever, LoopType::Yoyo);
    }
}

}  // namespace lexmoor

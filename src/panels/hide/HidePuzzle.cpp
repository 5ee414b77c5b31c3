/*
 * Lays coins over a chip's letters and takes them off again. A covered letter is written as an
 * invisible blank that keeps its place, and its coin is moved to wherever that blank ends up.
 * `coinDic` is the record of what is covered: a coin leaves it the moment it is won, even if it
 * flies off later, and the text, the coins' places and the saved state are all worked out from it.
 */
#include "panels/hide/HidePuzzle.h"

#include "engine/ui/Label.h"
#include "panels/hide/HidePuzzleCoin.h"
#include "play/effects/FlyWordController.h"

namespace lexmoor {
namespace {

constexpr Vec2 kCoinSize{30, 30};
/// From one coin to the next.
constexpr float kLeastPitch = 39;
/// It only keeps the letter's place, and would peep out from under the coin.
constexpr TextView kBlankUnderCoin = u"<color=#00000000>_</color>";
constexpr float kCoinShiftSeconds = 0.15f;

}  // namespace

void HidePuzzle::SetContent(const Text& word) {
    // Coins still in the map have not been won, so dropping them with the old word pays nothing.
    for (const auto& [index, coin] : coinDic) coin->node().SetActive(false).Destroy();
    coinDic.clear();
    Fill(word);
    // An earlier covering may have spread the letters, so the spacing is reset before the width is
    // measured.
    FitTo(WordText->SetLetterSpacing(0).PreferredSize().x);
}

void HidePuzzle::RevealHideTextCharatcer(const std::vector<bool>& covered) {
    if (isReveal || !isCleartext) return;
    isCleartext = false;

    // Blanks are narrower than letters. Spread to the word's own width, they leave each coin the room of a letter.
    const auto letters = static_cast<float>(puzzle.size());
    // Measured while the word is still shown; the next line replaces it with blanks. With 4
    // letters 120 wide, each has 30, which is raised to the least pitch of 39. Blanks 40 wide in
    // all take 10 each, so the spacing is 29 and the chip needs room for at least 120 + 29 * 3 =
    // 207.
    const float width = WordText->PreferredSize().x;
    const float blanksWidth = WordText->SetText(Text(puzzle.size(), kBlank)).PreferredSize().x;
    const float spacing = std::max(width / letters, kLeastPitch) - blanksWidth / letters;
    WordText->SetLetterSpacing(spacing);
    FitTo(std::max(width * kBlankStretch, width + spacing * (letters - 1)));

    for (int index = 0; index < std::ssize(covered); ++index) {
        if (!covered[index]) continue;
        coinDic[index] = node().Instantiate(coinTemplate, "Coin").SetSize(kCoinSize).Get<HidePuzzleCoin>();
    }
    ShowUncoveredLetters();
    // New coins should appear in place, so the slides just started are finished at once.
    for (const auto& [index, coin] : coinDic) CompleteTweens(coin->node());
}

void HidePuzzle::ShowUncoveredLetters() {
    Text shown;
    for (int index = 0; index < std::ssize(puzzle); ++index) {
        shown += coinDic.contains(index) ? kBlankUnderCoin : TextView(&puzzle[index], 1);
    }
    WordText->SetText(shown);

    // A letter is seldom as wide as its blank was, so the other coins make room.
    for (const auto& [index, coin] : coinDic) {
        // Another letter may be uncovered during a slide. The old one is stopped so that two do
        // not pull at the same coin.
        KillTweens(coin->node());
        Animate().MoveTo(coin->node(), PlaceOfLetter(index), kCoinShiftSeconds);
    }
}

Vec2 HidePuzzle::PlaceOfLetter(int index) const { return {WordText->CharacterRect(index).Centre().x, 0}; }

HidePuzzleCoin& HidePuzzle::WinCoin(int index) {
    // The letter must still be covered: for an index that is not in the map there is nothing to
    // extract.
    HidePuzzleCoin& coin = *coinDic.extract(index).mapped();
    coin.Win();
    return coin;
}

void HidePuzzle::ResponseHideCharacter(char16_t letter, Vec2 start) {
    for (int index = 0; index < std::ssize(puzzle); ++index) {
        if (puzzle[index] != letter || !coinDic.contains(index)) continue;
        // Won before the letter's copy sets off, so a second find or a save during the flight
        // already sees the letter as uncovered.
        const Handle coin = &WinCoin(index);
        FlyWordController::Instance()->AnimationWordToCell(letter, start, coin->node().WorldPosition(),
                                                           [this, coin, tenure = Tenure()] {
                                                               // The copy lands some time later, so the coin and
                                                               // the tenure taken at the start are checked again
                                                               // before either is used.
                                                               if (!coin || !tenure.IsAlive()) return;
                                                               coin->Fly();
                                                               ShowUncoveredLetters();
                                                           });
    }
}

// Reads just the coins in the map, so a coin that is won but still on screen is saved as gone.
HiddenWord HidePuzzle::Covering() const {
    HiddenWord hidden{puzzle, std::vector(puzzle.size(), false)};
    for (const auto& [index, coin] : coinDic) hidden.covered[index] = true;
    return hidden;
}

void HidePuzzle::Hint() {
    WordChip::Hint();
    if (!coinDic.contains(0)) return;
    WinCoin(0).Fly();
    ShowUncoveredLetters();
}

// `WinCoin` removes the entry it takes, which is what ends the loop. The spread made for the coins
// is then undone before the found word is shown.
void HidePuzzle::ShowFoundWord() {
    while (!coinDic.empty()) WinCoin(coinDic.begin()->first).Fly();
    WordText->SetLetterSpacing(0);
    WordChip::ShowFoundWord();
}

}  // namespace lexmoor

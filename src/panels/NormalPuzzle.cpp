#include "panels/NormalPuzzle.h"

#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/uikit/TextSpacing.h"

namespace lexmoor {
namespace {

constexpr int kMaskEvery = 3;

}  // namespace

void NormalPuzzle::SetContent(const Text& word, bool showText, bool hideText) {
    Fill(word);
    textSpacing->SetEnabled(false);
    if (hideText && ID % kMaskEvery == 0) SetNotCleartext();
    ++ID;

    FitTo(WordText->PreferredSize().x * (isCleartext ? 1 : kBlankStretch));
    WordText->node().SetActive(showText);
    // A tile hugs its word, so its tag reaches past it.
    if (GameData::IsBible()) {
        BG->node().SetOffsets({-9, -5}, {9, 5});
    } else {
        BG->node().SetOffsets({5, 8}, {-5, -12});
    }
}

void NormalPuzzle::SetSize(const Rect& rect, float height) {
    node().SetPivot(anchor::kLeft).Place(anchor::kCentre, rect.min, {rect.Width(), height}).SetScale(1);
}

void NormalPuzzle::SetNotCleartext() {
    isCleartext = false;
    textSpacing->SetEnabled(true);
    // The label puts the first letter on the right in Arabic.
    Text masked = puzzle.substr(0, 1);
    masked.resize(puzzle.size(), kBlank);
    WordText->SetText(masked);
}

void NormalPuzzle::ShowFoundWord() {
    textSpacing->SetEnabled(false);
    if (showFoundInPassage) return showFoundInPassage(puzzle);
    WordChip::ShowFoundWord();
}

}  // namespace lexmoor

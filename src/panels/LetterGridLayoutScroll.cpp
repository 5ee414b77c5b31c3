#include "panels/LetterGridLayoutScroll.h"

#include "board/trays/LetterTrayScroll.h"
#include "matching/MatchedWordHandler.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/LinesController.h"
#include "play/effects/HintParticle.h"

namespace lexmoor {

// The dot bursts on the word's first letter where it is; a letter out of the window is marked without one.
void LetterGridLayoutScroll::ShowHint(Puzzle& chip) {
    if (auto* board = dynamic_cast<LetterTrayScroll*>(LetterTray::Instance())) board->handleHintEvent();
    chip.Hint();

    const auto cells = LetterTray::WordLetterDic.find(chip.puzzle);
    if (cells == LetterTray::WordLetterDic.end() || cells->second.empty()) return;
    const std::optional<float> elapsed = LetterTrayScroll::Elapsed();
    if (elapsed && cells->second.front()->isVisible(*elapsed)) {
        NewHintParticle().Hint(chip.puzzle);
    } else {
        LinesController::Instance()->Hint(chip.puzzle);
    }
}

void LetterGridLayoutScroll::OnNewWordMatch(const Text& word) {
    WordListPanel::OnNewWordMatch(word);
    if (MatchedWordHandler::levelCompleted()) LetterTrayScroll::ScrollTweener.Kill();
}

}  // namespace lexmoor

/*
 * Lays the level's words out in rows, lets them appear in a wave that starts at the first letter
 * of the first word, and sways a word that is picked up again. The wave counts words in the order
 * of `ConnectDic()`, even where they stand in two columns.
 */
#include "panels/answers/LetterGridLayoutConnect.h"

#include "matching/PickupedLetterHandler.h"
#include "panels/answers/AnswerPlan.h"
#include "panels/answers/GameLetterGridCell.h"

namespace lexmoor {
namespace {

/// A small grid's wave takes about the same time whatever its size; a larger one's goes at a fixed pace.
constexpr int kMostStepsOfSmallWave = 9;
constexpr float kSmallWaveSeconds = 0.4f;
constexpr float kSmallWavePause = 0.01f;
constexpr float kLargeWaveStepSeconds = 0.025f;

}  // namespace

void LetterGridLayoutConnect::OnEnable() {
    AnswerGrid::OnEnable();
    PickupedLetterHandler::Instance()->onPickupExistedLevelWord.AddWhileEnabled(
        this, &LetterGridLayoutConnect::PickupExistedWord);
}

AnswerPlan LetterGridLayoutConnect::Plan(const WordLevel& level) const { return AnswerPlan::Rows(level.puzzleItems); }

void LetterGridLayoutConnect::PlaceStars(AnswerPlan& plan, const WordLevel& level) const {
    plan.InitSpecialWord(level.specialWord);
}

Routine LetterGridLayoutConnect::showValueKeys() {
    AWAIT(Wait::NextFrame());
    // Word index plus letter index stays below this: five words of up to six letters take 11
    // steps. An empty grid gives -1, and the loop does not run.
    const int steps = 2 * static_cast<int>(std::max(ConnectDic().size(), LongestWordLength())) - 1;
    // Five steps wait 0.09 seconds each and nine about 0.054; eleven are over the limit and wait
    // 0.025.
    const float pause =
        steps > kMostStepsOfSmallWave ? kLargeWaveStepSeconds : kSmallWaveSeconds / steps + kSmallWavePause;

    for (int diagonal = 0; diagonal < steps; ++diagonal) {
        int column = diagonal;
        // Each word runs one letter behind the one before it; a negative column means the wave has
        // not reached the word yet.
        for (const auto& [word, cells] : ConnectDic()) {
            if (column >= 0 && column < std::ssize(cells)) cells[column]->ViewWillAppear();
            --column;
        }
        AWAIT(Wait::Seconds(pause));
    }
}

void LetterGridLayoutConnect::PickupExistedWord(const Text& word) const {
    if (const Cells* cells = ConnectDic().Find(word)) {
        for (const auto& cell : *cells) cell->Sway();
    }
}

}  // namespace lexmoor

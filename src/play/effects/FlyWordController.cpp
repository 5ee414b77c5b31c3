/*
 * Turns a found word into a flight: each letter gets a start and one or more targets, and
 * callbacks are attached for the landing. Chip flights start at the cells in pickupLetter, which
 * must be filled beforehand; bonus flights start at the cells picked at that moment; crossword
 * answers start at the origin. Chip and crossword flights pass through one launch step that adds
 * the level's ending, while bonus words and single letters go straight to the flyer.
 */
#include "play/effects/FlyWordController.h"

#include "board/layout/LetterLayout.h"
#include "data/GameData.h"
#include "engine/ui/Label.h"
#include "matching/MatchedWordHandler.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"
#include "panels/Puzzle.h"
#include "play/GameEventController.h"
#include "shell/uikit/CoinFlight.h"

namespace lexmoor {
namespace {

using Targets = std::vector<Vec2>;

constexpr float kWheelLetterSide = 110;
constexpr float kAnswerSeconds = 0.4f;
constexpr float kSingleLetterSide = 55;
constexpr Vec2 kArcStartLift{0, 0.15f};
constexpr Vec2 kArcMiddleLift{0, 0.3f};

/// A letter without a cell starts in the middle of the screen.
WordFlight FromCells(TextView word, const std::vector<Handle<WordGestureReceiver>>& cells,
                     const std::function<Targets(int)>& targetsOf) {
    WordFlight flight;
    flight.side = GameData::IsConnect() || GameData::IsCross() ? kWheelLetterSide : LetterLayout::KeySize();
    for (int k = 0; k < std::ssize(word); ++k) {
        const Vec2 from = k < std::ssize(cells) && cells[k] ? cells[k]->node().WorldPosition() : Vec2();
        flight.letters.push_back({Text(1, word[k]), from, targetsOf(k), {}});
    }
    return flight;
}

}  // namespace

void FlyWordController::AnimationWordToCell(Puzzle& puzzleWord, Callback completion) {
    const auto glyph = [&](int k) { return Targets{puzzleWord.WordText->CharacterWorldPosition(k)}; };
    FlyToChip(puzzleWord, glyph, Burst::Yes, std::move(completion));
}

void FlyWordController::PuzzleMode_5(Puzzle& puzzleWord, const std::vector<Vec2>& boxes, Callback completion) {
    const auto box = [&](int k) {
        // A letter beyond the boxes given heads for the chip itself.
        return Targets{k < std::ssize(boxes) ? boxes[k] : puzzleWord.node().WorldPosition()};
    };
    FlyToChip(puzzleWord, box, Burst::Yes, std::move(completion));
}

void FlyWordController::PuzzleMode_10(Puzzle& puzzleWord, const Label& mid, int startIndexLeft, int startIndexRight,
                                      Callback completion) {
    // Two targets make each letter fly as two copies. With blanks that begin at characters 0 and
    // 8, the third letter goes to characters 2 and 10.
    const auto blanks = [&](int k) {
        return Targets{mid.CharacterWorldPosition(startIndexLeft + k), mid.CharacterWorldPosition(startIndexRight + k)};
    };
    FlyToChip(puzzleWord, blanks, Burst::No, std::move(completion));
}

void FlyWordController::FlyToChip(Puzzle& chip, const std::function<Targets(int)>& targetsOf, Burst burst,
                                  Callback completion) {
    chip.isFlying = true;
    // The targets are worked out here, before the call returns, so the callers' lambdas may refer
    // to their own arguments.
    WordFlight flight = FromCells(chip.puzzle, pickupLetter, targetsOf);
    flight.onLanded = [&chip, tenure = chip.Tenure(), burst, completion = std::move(completion)] {
        // The tenure is taken at the start. Once it is over, neither the chip nor the caller's
        // completion is touched.
        if (!tenure.IsAlive()) return;
        if (burst == Burst::Yes) chip.CompleteEffect();
        chip.SetViewToFillLetter();
        if (completion) completion();
    };
    Launch(std::move(flight));
}

void FlyWordController::AnimationWordToCell(std::vector<AnswerCell> cells, Callback completion) {
    WordFlight flight;
    for (AnswerCell& cell : cells) {
        flight.letters.push_back({std::move(cell.letter), {}, {cell.worldPosition}, std::move(cell.reveal)});
    }
    flight.side = kWheelLetterSide;
    flight.seconds = kAnswerSeconds;
    flight.shrinks = false;
    flight.onLanded = std::move(completion);
    Launch(std::move(flight));
}

void FlyWordController::Launch(WordFlight flight) {
    // Asked now, so that an earlier word that lands later does not win the level a second time.
    if (MatchedWordHandler::levelCompleted()) flight.afterwards = [] { bus().afterAddWordAnimation(); };
    flyer_.Fly(std::move(flight));
}

void FlyWordController::AnimationWordToCell(char16_t letter, Vec2 start, Vec2 end, Callback completion) {
    const Vec2 from = start + kArcStartLift;
    // For a start of (0, 0) and an end of (2, 0), the letter leaves from (0, 0.15), and the middle
    // point is (1, 0.375): the midpoint (1, 0.075) raised by 0.3.
    const Arc arc{from, Lerp(from, end, 0.5f) + kArcMiddleLift, end};
    flyer_.FlyAlong(Text(1, letter), from, arc.Sample(), kSingleLetterSide, std::move(completion));
}

void FlyBonusWordController::OnFoundNewBonusWord(TextView word, const Node& target, WordFlight::Callback callback) {
    WordFlight flight = FromCells(word, PickupedLetterHandler::Instance()->pickupedWords,
                                  [&](int) { return Targets{target.WorldPosition()}; });
    // Unlike onLanded, this runs once the flight no longer holds up scene switches.
    flight.afterwards = std::move(callback);
    flyer_.Fly(std::move(flight));
}

}  // namespace lexmoor

/*
 * Builds a ring of letter cells from the text a subclass supplies, and shuffles it by moving nodes
 * between fixed places. Layout fills three lists in step: letters_ keeps the level's order, while
 * a shuffle permutes letterInSlot_ against the unchanging letterAnchorPositions_. Layout and
 * shuffle both stop running moves first, so that no old tween pulls a letter that was returned or
 * sent elsewhere.
 */
#include "board/trays/WheelTray.h"

#include "board/RoundPositionCalculator.h"
#include "data/ColorConfig.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/ObjectPoolSimple.h"
#include "data/Tools.h"
#include "engine/ui/Image.h"
#include "matching/WordGestureReceiverCross.h"
#include "play/PlayEvents.h"
#include "shell/uikit/CoinFlight.h"

namespace lexmoor {
namespace {

/// From the wheel's edge to the centres of its letters.
constexpr float kRimWidth = 88;
constexpr float kShuffleSeconds = 0.3f;
constexpr int kSamplesPerSpan = 10;

/// Bent, by chance, towards the upper left or the lower right corner of the box round its ends.
Arc RandomArc(Vec2 from, Vec2 to) {
    const Rect box = Rect::Between(from, to);
    const Vec2 corner = box.At(rng().Range(0, 100) > 50 ? anchor::kTopLeft : anchor::kBottomRight);
    // The middle point lies halfway from the centre to the corner: in a box of 80 by 40, 20 across
    // and 10 up or down. Ends level with each other give a flat box, and so a straight path.
    return {from, Lerp(box.Centre(), corner, 0.5f), to};
}

}  // namespace

void WheelTray::OnStart() {
    LetterTray::OnStart();
    PlayEvents::Of(mode()).handleShuffleEvent.Add(this, &WheelTray::handleShuffleEvent);
}

void WheelTray::LayoutLetterAtTray() {
    ReturnAllCell();
    const GameInfoHolder& position = *GameInfoHolder::Instance();
    // The new player's wheel is cream with ink letters on every background; the deeper skin follows the background.
    const int tone = GameData::Theme() == 1 ? 1 : ColorConfig::getSceneColor(position.currentSeries->bgimg);
    trayImage->SetPicture(trayImageSprites.at(tone));

    const Text letters = LettersOf(*position.currentLevel());
    const std::vector<Vec2> directions = RoundPositionCalculator::positionForItemCount(std::ssize(letters));
    // A wheel 600 high puts the letters 212 from its centre.
    const float radius = node().Size().y / 2 - kRimWidth;
    for (size_t i = 0; i < letters.size(); ++i) {
        auto& cell = CrossPool->New<WordGestureReceiverCross>();
        cell.node().SetParent(*letterTransform);
        cell.node().SetScale(1).SetPosition(directions[i] * radius);
        cell.textColorIsBlack = tone == 1;
        cell.Init(letters[i]);

        letters_.push_back(&cell);
        letterAnchorPositions_.push_back(cell.node().Position());
        letterInSlot_.push_back(&cell.node());
    }
}

void WheelTray::ReturnAllCell() {
    StopShuffle();
    ReturnGridCells();
    for (const auto& cell : letters_) CrossPool->Return(cell);
    letters_.clear();
    letterAnchorPositions_.clear();
    letterInSlot_.clear();
}

void WheelTray::handleShuffleEvent() {
    // With fewer than two letters the loop below would never find a different order.
    if (letterInSlot_.size() < 2) return;
    StopShuffle();

    const std::vector<Handle<Node>> before = letterInSlot_;
    // Compares nodes, not characters, so swapping two equal letters counts as a new order.
    while (std::ranges::equal(letterInSlot_, before, {}, &Handle<Node>::Get, &Handle<Node>::Get)) {
        ArrayTool::Shuffle(letterInSlot_);
    }
    for (size_t slot = 0; slot < letterInSlot_.size(); ++slot) {
        Node& letter = *letterInSlot_[slot];
        const Vec2 place = letterAnchorPositions_[slot];
        // Tests where the letter is now: one that StopShuffle halted midway must still travel,
        // even if its slot is unchanged.
        if (letter.Position() != place) tweenList_.push_back(CurveTo(letter, place));
    }
}

void WheelTray::StopShuffle() {
    for (const Tween& move : tweenList_) move.Kill();
    tweenList_.clear();
}

Tween WheelTray::CurveTo(Node& letter, Vec2 slot) const {
    const std::vector<Vec2> points = RandomArc(letter.Position(), slot).Sample(kSamplesPerSpan);
    const Tween move = Animate().Sequence().SetTarget(letter);
    // The time is split evenly over the points, so a long move takes as long as a short one.
    for (const Vec2 point : points) move.Append(Animate().MoveTo(letter, point, kShuffleSeconds / points.size()));
    return move;
}

Text LetterTrayConnect::LettersOf(const WordLevel& level) const { return level.LevelName; }

Text LetterTrayCross::LettersOf(const WordLevel& level) const {
    const auto* crossword = level.As<Varnel>();
    // A level of another type has no words here and leaves the wheel empty.
    return crossword ? crossword->words : Text();
}

}  // namespace lexmoor

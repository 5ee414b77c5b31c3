/*
 * Plays a card pair by looking up both centres in one look and dragging between them.
 */
#include "support/JourneyLink.h"

#include <algorithm>
#include <stdexcept>

namespace lexmoor {
namespace {

constexpr int kDragSteps = 6;

}  // namespace

// The reference points into the look, so it lasts no longer than that look.
const Look::Card& CardOf(const Look& look, TextView word) {
    const auto card = std::ranges::find(look.cards, Text(word), &Look::Card::word);
    if (card == look.cards.end()) throw std::invalid_argument(ToUtf8(word) + " has no card");
    return *card;
}

void DragCard(Driver& game, TextView from, TextView to) {
    const Look look = game.TakeLook();
    const Vec2 start = CardOf(look, from).centre;
    const Vec2 end = CardOf(look, to).centre;
    game.Down(start);
    // Six moves go from a sixth of the way to the end itself, so the pointer is on the goal before
    // Up.
    for (int step = 1; step <= kDragSteps; ++step) game.Move(Lerp(start, end, static_cast<float>(step) / kDragSteps));
    game.Up(end);
}

void PairCards(Driver& game, TextView leftWord) { DragCard(game, leftWord, CardOf(game.TakeLook(), leftWord).partner); }

}  // namespace lexmoor

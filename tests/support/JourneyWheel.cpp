/*
 * Spells a word from the wheel letter by letter and swipes the centres in that order.
 */
#include "support/JourneyWheel.h"

#include <algorithm>
#include <stdexcept>

namespace lexmoor {

std::vector<Vec2> WheelSwipeFor(const Look& look, TextView word) {
    // A copy to strike letters from: "NOON" needs two cells with N and two with O, and the second
    // N cannot reuse the first.
    std::vector<Look::Cell> unused = look.cells;
    std::vector<Vec2> swipe;
    for (const char16_t letter : word) {
        const auto cell = std::ranges::find(unused, Text(1, letter), &Look::Cell::letter);
        if (cell == unused.end()) throw std::invalid_argument(ToUtf8(word) + " is not on the wheel");
        swipe.push_back(cell->centre);
        unused.erase(cell);
    }
    return swipe;
}

void FindOnWheel(Driver& game, TextView word) {
    const Look look = game.TakeLook();
    if (std::ranges::count(look.found, word) == 0) game.Swipe(WheelSwipeFor(look, word));
}

}  // namespace lexmoor

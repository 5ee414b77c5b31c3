/*
 * Swipes words on a grid that moves under its window. The places come from the board's own letter
 * table, while a look tells which cells are visible and where they are now. Both swipes wait for
 * at most ScrollTime and then take a new look for the centres, because the grid may have moved on.
 */
#include "support/JourneyScroll.h"

#include <algorithm>
#include <stdexcept>

#include "board/trays/LetterTrayScroll.h"
#include "matching/WordGestureReceiver.h"
#include "support/JourneyBoard.h"

namespace lexmoor {

std::vector<Point> PlaceOf(TextView word) {
    std::vector<Point> points;
    const auto cells = LetterTray::WordLetterDic.find(Text(word));
    if (cells == LetterTray::WordLetterDic.end()) return points;
    for (const auto& cell : cells->second) points.push_back(cell->point);
    return points;
}

bool IsInView(const Look& look, const std::vector<Point>& points) {
    // all_of holds for no cells at all, so a word without a place is ruled out first.
    return !points.empty() && std::ranges::all_of(points, [&](Point point) {
        return std::ranges::any_of(look.cells, [&](const Look::Cell& cell) {
            return cell.col == point.x && cell.row == point.y && cell.visible;
        });
    });
}

void SwipeWhenInView(Driver& game, TextView word) {
    const std::vector<Point> points = PlaceOf(word);
    if (!game.WaitUntil([&](const Look& look) { return IsInView(look, points); }, LetterTrayScroll::ScrollTime)) {
        throw std::runtime_error("the word never came into view: " + ToUtf8(word));
    }
    game.Swipe(PixelsOf(game.TakeLook(), points));
}

void FindWhatIsInView(Driver& game, TextView word) {
    // A word found in another's place leaves this call to find one more, so that each call finds one.
    if (OpenWords(game.TakeLook()).empty()) return;
    std::vector<Point> chosen;
    const auto choose = [&](const Look& look) {
        // This runs on look after look, so the choice from the last one must go.
        chosen.clear();
        for (const Text& candidate : OpenWords(look)) {
            std::vector<Point> points = PlaceOf(candidate);
            if (!IsInView(look, points)) continue;
            // The grid rises, so the word whose top is highest leaves the window first; the asked one wins a tie.
            const auto top = [](const std::vector<Point>& cells) { return std::ranges::min(cells, {}, &Point::y).y; };
            // A smaller row is higher: a top of 2 beats a top of 5, and between two tops of 2 the
            // asked word is taken.
            if (chosen.empty() || top(points) < top(chosen) || (top(points) == top(chosen) && candidate == word)) {
                chosen = std::move(points);
            }
        }
        return !chosen.empty();
    };
    if (!game.WaitUntil(choose, LetterTrayScroll::ScrollTime)) {
        throw std::runtime_error("no open word came into view, " + ToUtf8(word) + " among them");
    }
    game.Swipe(PixelsOf(game.TakeLook(), chosen));
}

}  // namespace lexmoor
